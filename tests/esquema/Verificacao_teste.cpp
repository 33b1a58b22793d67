// The engine's validation of a database file: sound, damaged page by page, and files it cannot look at.
#include "esquema/Verificacao.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/PaginasDeBanco.h"
#include <QTemporaryDir>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <ibase.h>
#include <vector>

namespace fs = std::filesystem;
using namespace esquema;

namespace {

// A table with a primary key, a second index and rows over several data pages; answers its relation id.
int TabelaComIndices(const std::string& banco)
{
    CreateDatabase(banco, "SYSDBA", "");
    TIBCConnection c;
    Banco_Conectar(c, banco, {});
    c.ExecSQL("create table T (ID INTEGER NOT NULL primary key, NOME VARCHAR(60), VALOR INTEGER)");
    c.ExecSQL("create index IX_T_NOME on T (NOME)");
    {
        TIBCTransaction tr(c);
        TIBCSQL cmd(tr);
        cmd.SQL("insert into T values (:ID, :NOME, :VALOR)");
        for (int i = 0; i < 2000; ++i) {
            cmd.ParamByName("ID").AsInteger(i);
            cmd.ParamByName("NOME").AsString("nome " + std::to_string(i));
            cmd.ParamByName("VALOR").AsInteger(i * 3);
            cmd.ExecSQL();
        }
        tr.Commit();
    }
    TIBCQuery q(c);
    q.SQL("select RDB$RELATION_ID from RDB$RELATIONS where RDB$RELATION_NAME = 'T'");
    q.Open();
    const int relacao = q.Fields(0).AsInteger();
    q.Close();
    c.Disconnect();
    return relacao;
}

} // namespace

TEST(Banco_Verificar, CadaPaginaEstragadaQueOMotorVeEAcusadaDuasVezes)
{
    QTemporaryDir tmp;
    const std::string modelo = tmp.filePath("MODELO.FDB").toStdString();
    const int relacao = TabelaComIndices(modelo);
    const auto sao = Banco_Verificar(modelo, {});
    ASSERT_TRUE(sao.integro()) << sao.relato;

    const struct {
        const char* nome;
        unsigned char tipo;
        Estrago estrago;
    } casos[] = {
        // the first row slot points past the page's end
        {"data page", kPaginaDeDados,
         [](const std::vector<char>&) {
             const uint16_t slot[2] = {static_cast<uint16_t>(kPagina - 10), 300};
             return std::pair{size_t(24), Pagina_Bytes(slot)};
         }},
        // 16 bytes over the first nodes of a leaf of the table's index
        {"index page", kPaginaDeIndice,
         [](const std::vector<char>&) { return std::pair{size_t(40), std::vector<char>(16, char(0xA5))}; }},
        // the pointer page lists one data page of many: the others are lost to the table
        {"pointer page", kPaginaDePonteiros,
         [](const std::vector<char>&) { return std::pair{size_t(24), Pagina_Bytes(uint16_t(1))}; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const fs::path copia = tmp.filePath(QString("%1.FDB").arg(c.nome).replace(' ', '_')).toStdString();
        fs::copy_file(modelo, copia);
        ASSERT_TRUE(Pagina_Estragar(copia, c.tipo, relacao, c.estrago));
        const auto antes = Pagina_DaTabela(copia, relacao);
        const auto v = Banco_Verificar(copia.string(), {});
        EXPECT_EQ(v.resultado, TResultadoVerificacao::Danificado) << v.motivo;
        // (the lines counting each kind of finding depend on what the engine of this process validated before)
        EXPECT_NE(v.relato.find("Summary of validation errors"), std::string::npos) << v.relato;
        // A check only reads: nothing of the table mended, and a second check still finds it unsound (one that
        // mends calls the pointer page's copy sound the second time).
        EXPECT_TRUE(Pagina_DaTabela(copia, relacao) == antes);
        EXPECT_EQ(Banco_Verificar(copia.string(), {}).resultado, TResultadoVerificacao::Danificado);
    }
}

TEST(Banco_Verificar, ArquivoQueNaoEBancoEstaDanificadoOQueNaoAbreNaoFoiVerificado)
{
    QTemporaryDir tmp;
    const std::string bom = tmp.filePath("BOM.FDB").toStdString();
    CreateDatabase(bom, "SYSDBA", "");
    auto arquivo = [&](const char* nome, const std::function<void(const fs::path&)>& fazer) {
        const fs::path p = tmp.filePath(nome).toStdString();
        fazer(p);
        return p.string();
    };
    const struct {
        std::string banco;
        TResultadoVerificacao resultado;
        const char* texto;  // in the reason when not checked, else in the engine's text
    } casos[] = {
        {tmp.filePath("NADA.FDB").toStdString(), TResultadoVerificacao::NaoVerificado, "does not exist"},
        {arquivo("SOLEITURA.FDB",
                 [&](const fs::path& p) {
                     fs::copy_file(bom, p);
                     fs::permissions(p, fs::perms::owner_read | fs::perms::group_read);
                 }),
         TResultadoVerificacao::NaoVerificado, "no permission"},
        {arquivo("VAZIO.FDB", [](const fs::path& p) { std::ofstream{p}; }), TResultadoVerificacao::Danificado,
         "File size is less than expected"},
        {arquivo("TEXTO.FDB", [](const fs::path& p) { std::ofstream{p} << std::string(20000, 'x'); }),
         TResultadoVerificacao::Danificado, "is not a valid database"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.banco);
        const auto v = Banco_Verificar(c.banco, {});
        EXPECT_EQ(v.resultado, c.resultado) << v.motivo << "\n" << v.relato;
        EXPECT_NE((v.resultado == TResultadoVerificacao::NaoVerificado ? v.motivo : v.relato).find(c.texto),
                  std::string::npos)
            << v.motivo << "\n" << v.relato;
        EXPECT_FALSE(v.relato.empty());
    }
}

TEST(Verificacao_MotivoNaoVerificado, PelosCodigosDoMotor)
{
    const struct {
        std::vector<intptr_t> status;
        const char* motivo;
    } casos[] = {
        {{isc_arg_gds, isc_io_error, isc_arg_gds, isc_io_open_err, isc_arg_unix, ENOENT}, "the file does not exist"},
        {{isc_arg_gds, isc_io_error, isc_arg_gds, isc_io_open_err, isc_arg_unix, EACCES},
         "no permission to open the file"},
        {{isc_arg_gds, isc_io_error, isc_arg_gds, isc_already_opened}, "it is in use by another program"},
        {{isc_arg_gds, isc_network_error, isc_arg_gds, isc_net_connect_err}, "the server cannot be reached"},
        {{isc_arg_gds, isc_login}, "the server refused the user name or password"},
        {{isc_arg_gds, isc_wrong_ods}, "it was made by another version of the engine"},
        // the file's own content: checked, and not sound
        {{isc_arg_gds, isc_bad_db_format}, ""},
        {{isc_arg_gds, isc_io_error, isc_arg_gds, isc_random}, ""},
    };
    for (const auto& c : casos) {
        auto v = c.status;
        v.push_back(isc_arg_end);
        EXPECT_EQ(Verificacao_MotivoNaoVerificado(v.data()), c.motivo);
    }
}

TEST(Banco_Verificar, NoServidorPeloGerenteDeServicos)
{
    auto b = BancoDeTeste::NoServidor();
    if (!b)
        GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set";
    b->Conexao().Disconnect();  // the validation wants the database to itself
    const Credenciais cred{b->Usuario(), b->Senha()};
    const auto v = Banco_Verificar(b->Caminho(), cred);
    EXPECT_TRUE(v.integro()) << v.relato;
    const auto recusada = Banco_Verificar(b->Caminho(), {cred.usuario, cred.senha + "x"});
    EXPECT_EQ(recusada.resultado, TResultadoVerificacao::NaoVerificado);
    EXPECT_FALSE(recusada.relato.empty());
}
