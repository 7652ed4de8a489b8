/*
 * Publishes its public fields as global shader values every frame, so a changed field takes effect
 * at the next frame. The names are shared by all shaders, so with two active controllers the later
 * write wins.
 */
#include "game/combat/effects/CausticsController.h"

#include "engine/render/ShaderGlobals.h"

void CausticsController::OnFrame()
{
    using namespace Engine;
    ShaderGlobals::SetFloat("_GlobalScale", GlobalScale);
    ShaderGlobals::SetFloat("_FlowMapScale_1", FlowMapScale_1);
    ShaderGlobals::SetFloat("_FlowMapScale_2", FlowMapScale_2);
    ShaderGlobals::SetFloat("_FlowMapScale_3", FlowMapScale_3);
    ShaderGlobals::SetFloat("_CausticsScale_1", CausticsScale_1);
    ShaderGlobals::SetFloat("_CausticsScale_2", CausticsScale_2);
    ShaderGlobals::SetFloat("_CausticsScale_3", CausticsScale_3);
    ShaderGlobals::SetFloat("_GlobalSpeed", GlobalSpeed);
    ShaderGlobals::SetFloat("_CausticsSpeed_1", CausticsSpeed_1);
    ShaderGlobals::SetFloat("_CausticsSpeed_2", CausticsSpeed_2);
    ShaderGlobals::SetFloat("_CausticsSpeed_3", CausticsSpeed_3);
    ShaderGlobals::SetFloat("_FlowMapIntensity", FlowMapIntensity);
    // The shader name differs from the field's name here; renaming either side alone would break
    // the link.
    ShaderGlobals::SetFloat("_CausticsWave1_Multiply", CausticsIntensity);
    // An unset texture is skipped, leaving the global value as it was.
    if (FlowMapTex)
        ShaderGlobals::SetTexture("_FlowMap", FlowMapTex);
    if (CausticsTex)
        ShaderGlobals::SetTexture("_CausticsMap", CausticsTex);
}
