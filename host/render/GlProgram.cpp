/*
 * Turns a pair of shader files into a linked GL program. Each file is read, its includes are
 * pasted in, the defines are inserted, and only then does GL compile it; both sources are ready
 * before the first GL object exists. Everything except LoadSource needs a current GL context, the
 * destructor included.
 */
#include "host/render/GlProgram.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace Host
{
namespace
{
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("Cannot read shader file '{}'", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Works line by line and calls itself for each include, pasting the result in place. Nothing
// remembers earlier files, so one included twice is pasted twice.
std::string Expand(const std::filesystem::path& folder, const std::string& file, int depth)
{
    // The top file has depth 0, so eight nested levels pass and a ninth throws, which ends a
    // cycle.
    if (depth > 8)
        throw std::runtime_error(fmt::format("Shader file '{}' includes itself", file));
    std::istringstream lines(ReadFile(folder / file));
    std::string out, line;
    while (std::getline(lines, line))
    {
        if (line.rfind("#include", 0) == 0)
        {
            auto open = line.find('"'), close = line.rfind('"');
            // A line with a single quote mark finds the same position from both ends, so close
            // equals open and is refused.
            if (open == std::string::npos || close <= open)
                throw std::runtime_error(fmt::format("Shader file '{}' has a bad include line: {}", file, line));
            std::string name = line.substr(open + 1, close - open - 1);
            // Shared code comes only from the shader folder itself.
            if (name.find("..") != std::string::npos || (!name.empty() && name[0] == '/'))
                throw std::runtime_error(
                    fmt::format("Shader file '{}' includes '{}' from outside its folder", file, name));
            out += Expand(folder, name, depth + 1);
        }
        else
        {
            // std::getline drops the newline. Putting it back also ends a last line that had none,
            // so pasted text cannot run into the line after the include.
            out += line;
            out += '\n';
        }
    }
    return out;
}

// GLSL wants its #version line first, so the defines follow it.
std::string WithDefines(std::string source, const std::string& defines)
{
    if (defines.empty())
        return source;
    // For a source starting "#version 310 es", the newline is at 15 and the defines go in at 16.
    // Without a leading #version they go in at 0.
    std::size_t lineEnd = source.rfind("#version", 0) == 0 ? source.find('\n') : std::string::npos;
    std::size_t at = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    source.insert(at, defines + (defines.back() == '\n' ? "" : "\n"));
    return source;
}

// Returns a shader the caller must delete. Line numbers in the log count the expanded source with
// its defines, so they can differ from those in the file.
GLuint Compile(GLenum stage, const std::string& source, const std::string& file)
{
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte, so an empty log still reads as a terminated string.
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("Shader file '{}' does not compile: {}", file, log.data()));
    }
    return shader;
}
}

std::string GlProgram::LoadSource(const std::filesystem::path& folder, const std::string& file)
{
    return Expand(folder, file, 0);
}

GlProgram::GlProgram(const std::filesystem::path& folder, const std::string& vertexFile,
                     const std::string& fragmentFile, const std::string& defines)
{
    std::string vertexSource = WithDefines(LoadSource(folder, vertexFile), defines);
    std::string fragmentSource = WithDefines(LoadSource(folder, fragmentFile), defines);
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, (folder / vertexFile).string());
    GLuint fragment = 0;
    try
    {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, (folder / fragmentFile).string());
    }
    catch (...)
    {
        // The destructor does not run when a constructor throws, so the vertex shader has to be
        // released here.
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // GL only marks an attached shader for deletion and frees it once the program lets go of it.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        GLint length = 0;
        glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetProgramInfoLog(_program, length, nullptr, log.data());
        glDeleteProgram(_program);
        _program = 0;
        throw std::runtime_error(
            fmt::format("Shader files '{}' and '{}' do not link: {}", vertexFile, fragmentFile, log.data()));
    }
}

GlProgram::~GlProgram()
{
    if (_program)
        glDeleteProgram(_program);
}

// Locations are fixed once the program is linked, so each name is looked up in GL once and then
// served from the map. A -1 is remembered too.
GLint GlProgram::Uniform(const char* name)
{
    auto found = _uniforms.find(name);
    if (found != _uniforms.end())
        return found->second;
    GLint location = glGetUniformLocation(_program, name);
    _uniforms.emplace(name, location);
    return location;
}
}
