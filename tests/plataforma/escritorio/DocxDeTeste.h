// DocxDeTeste.h - small real .docx packages for the tests, built with libzip, and their entries read back.
#pragma once
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <zip.h>

namespace docx_teste {

inline constexpr const char* kTiposDocumento =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/header1.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
    "</Types>";

inline constexpr const char* kRelacoes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "officeDocument\" Target=\"word/document.xml\"/></Relationships>";

// The body of word/document.xml around the paragraphs given (w:p elements as Word writes them).
inline std::string Corpo(const std::string& paragrafos)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
           + paragrafos + "<w:sectPr/></w:body></w:document>";
}

inline std::string Cabecalho(const std::string& paragrafos)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
           "<w:hdr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
           + paragrafos + "</w:hdr>";
}

// Writes a package of the entries (name -> bytes), in name order, to the path.
inline void Gravar(const std::string& caminho, const std::map<std::string, std::string>& entradas)
{
    int erro = 0;
    zip_t* z = zip_open(caminho.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    ASSERT_NE(z, nullptr) << caminho;
    for (const auto& [nome, bytes] : entradas) {
        zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        ASSERT_GE(zip_file_add(z, nome.c_str(), s, ZIP_FL_ENC_UTF_8), 0) << nome;
    }
    ASSERT_EQ(zip_close(z), 0) << caminho;
}

// A document of the body's paragraphs and, when given, a header's.
inline void GravarDocx(const std::string& caminho, const std::string& paragrafos,
                      const std::string& cabecalho = "",
                      const char* tipos = kTiposDocumento)
{
    std::map<std::string, std::string> e{{"[Content_Types].xml", tipos},
                                         {"_rels/.rels", kRelacoes},
                                         {"word/document.xml", Corpo(paragrafos)}};
    if (!cabecalho.empty())
        e["word/header1.xml"] = Cabecalho(cabecalho);
    Gravar(caminho, e);
}

// One entry of a package; "" when missing.
inline std::string Entrada(const std::string& caminho, const std::string& nome)
{
    int erro = 0;
    zip_t* z = zip_open(caminho.c_str(), ZIP_RDONLY, &erro);
    if (!z)
        return "";
    std::string bytes;
    zip_stat_t st;
    if (zip_stat(z, nome.c_str(), 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, nome.c_str(), 0)) {
            bytes.resize(size_t(st.size));
            zip_fread(f, bytes.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_discard(z);
    return bytes;
}

// A paragraph of one run per text (plain texts: they are escaped here).
inline std::string Paragrafo(std::initializer_list<std::string> runs)
{
    std::string p = "<w:p>";
    for (const auto& r : runs) {
        std::string t;
        for (char c : r)
            t += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
        p += "<w:r><w:t xml:space=\"preserve\">" + t + "</w:t></w:r>";
    }
    return p + "</w:p>";
}

} // namespace docx_teste
