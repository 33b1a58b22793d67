/*
 * Checks how the upgrade folder is read and how a fingerprint is taken over the source folders.
 * Scripts are written to temporary folders; Pastas_Atualizacoes must give them back by version
 * number or refuse them with an EEsquema, and Pastas_Impressao must change with a file's content,
 * name or folder and return to its first value when the change is undone.
 */
#include "esquema/Pastas.h"
#include "esquema/Script.h"
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace esquema;

namespace {

// Opening the stream truncates an existing file, which the fingerprint cases use to change a
// script and put it back.
void GravarArquivoDePasta(const fs::path& arq, const std::string& texto)
{
    fs::create_directories(arq.parent_path());
    std::ofstream(arq, std::ios::binary) << texto;
}

} // namespace

TEST(Pastas_Atualizacoes, OrdemPorNumeroENomesRecusados)
{
    // 002_b.sql collides with 0002_a.sql because both numbers read as 2. notas.txt is passed over,
    // but an sql file without a usable number and separator is an error.
    const struct {
        const char* nome;
        std::vector<std::string> arquivos;
        std::vector<int> versoes;  // empty: refused
        const char* erro;
    } casos[] = {
        {"numeric order, not text order", {"0010_b.sql", "0002_a.sql", "0003_c.sql", "notas.txt"}, {2, 3, 10}, ""},
        {"version 1 is the schema folder", {"0001_x.sql"}, {}, "start at version 2"},
        {"two files of one version", {"0002_a.sql", "002_b.sql"}, {}, "also in"},
        {"no number", {"extra.sql"}, {}, "NNNN_"},
        {"number without separator", {"0002.sql"}, {}, "NNNN_"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new folder for each case keeps its files out of the next one.
        QTemporaryDir tmp;
        const fs::path pasta = tmp.path().toStdString();
        for (const auto& a : c.arquivos)
            GravarArquivoDePasta(pasta / a, "select 1 from rdb$database;\n");
        if (c.versoes.empty()) {
            try {
                Pastas_Atualizacoes(pasta);
                ADD_FAILURE() << "accepted";
            } catch (const EEsquema& e) {
                EXPECT_NE(std::string(e.what()).find(c.erro), std::string::npos) << e.what();
            }
            continue;
        }
        std::vector<int> versoes;
        for (const auto& a : Pastas_Atualizacoes(pasta))
            versoes.push_back(a.versao);
        EXPECT_EQ(versoes, c.versoes);
    }
    // A folder that does not exist counts as having no upgrades, not as an error.
    EXPECT_TRUE(Pastas_Atualizacoes("/nonexistent/folder").empty());
}

TEST(Pastas_Impressao, MudaComQualquerArquivo)
{
    QTemporaryDir tmp;
    const fs::path raiz = tmp.path().toStdString();
    const Pastas p = Pastas_De(raiz);
    // The upgrades folder is not created here. After the new upgrade case it stays behind empty,
    // and the fingerprint must still equal base.
    GravarArquivoDePasta(p.esquema / "01_a.sql", "create table A (X int);\n");
    GravarArquivoDePasta(p.demo / "01_d.sql", "insert into A values (1);\n");
    const std::string base = Pastas_Impressao(p);
    EXPECT_EQ(base.size(), 64u);
    EXPECT_EQ(Pastas_Impressao(p), base);

    // Each change would otherwise hand tests a database made from old files.
    const struct { const char* nome; std::function<void()> mudar, desfazer; } casos[] = {
        {"schema content", [&] { GravarArquivoDePasta(p.esquema / "01_a.sql", "create table A (X bigint);\n"); },
         [&] { GravarArquivoDePasta(p.esquema / "01_a.sql", "create table A (X int);\n"); }},
        {"new upgrade", [&] { GravarArquivoDePasta(p.atualizacoes / "0002_b.sql", "alter table A add Y int;\n"); },
         [&] { fs::remove(p.atualizacoes / "0002_b.sql"); }},
        {"demo renamed", [&] { fs::rename(p.demo / "01_d.sql", p.demo / "02_d.sql"); },
         [&] { fs::rename(p.demo / "02_d.sql", p.demo / "01_d.sql"); }},
        {"file moved between folders", [&] { fs::rename(p.demo / "01_d.sql", p.esquema / "01_d.sql"); },
         [&] { fs::rename(p.esquema / "01_d.sql", p.demo / "01_d.sql"); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.mudar();
        EXPECT_NE(Pastas_Impressao(p), base);
        // Undoing is part of the check and also the starting point of the next case. The schema
        // file is written anew here, so the fingerprint cannot depend on file times.
        c.desfazer();
        EXPECT_EQ(Pastas_Impressao(p), base);
    }
}
