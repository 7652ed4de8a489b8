// One linked GLSL ES program made from a vertex and a fragment file in the shader folder. The files
// may pull in shared code with #include "name" lines. Anything wrong, from a missing file to a compile
// error, throws with the file's name in the message, so a broken asset says where it is. Lines of
// #define given to the constructor go in right after each file's #version line: one file then makes
// programs specialised for a case, each without the others' branches.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include <GLES3/gl31.h>

namespace Host
{
class GlProgram
{
public:
    GlProgram(const std::filesystem::path& folder, const std::string& vertexFile, const std::string& fragmentFile,
              const std::string& defines = {});
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    // -1 for a uniform that the program does not have, which GL quietly ignores when set.
    GLint Uniform(const char* name);
    GLuint Id() const { return _program; }

    // Reads a shader file and expands its #include lines; throws when a file is missing.
    static std::string LoadSource(const std::filesystem::path& folder, const std::string& file);

private:
    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _uniforms;
};
}
