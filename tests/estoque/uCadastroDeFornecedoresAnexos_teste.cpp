// The supplier's PDF in CAD_FOTO, the postcode and company-register data into the row and the chart-of-accounts
// field: the plain routines on a real database, then the register's buttons.
#include "estoque/uCadastroDeFornecedores.h"
#include "apoio/ProxyDeTeste.h"
#include "apoio/ServidorDeTeste.h"
#include "core/biblioteca.h"
#include "estoque/bibliotecaDb.Pdf.h"
#include "financeiro/NoServidorDeTeste.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include "fakes/ServicoHttpFalso.h"
#include "financeiro/uPesquisaPlano.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace estoque;

// Bytes a text routine would spoil: NULs, CR LF, bytes above 127, and more than one blob segment.
std::string BytesDePdf(char marca, size_t tamanho)
{
    // The fixed head takes 17 bytes and the next six bring it to 23, so a smaller requested size
    // still gives 23 bytes.
    std::string b = "%PDF-1.4\r\n%\xE2\xE3\xCF\xD3\r\n";
    // The length is given because the literal starts with a NUL; built from the pointer alone, the
    // string would be empty.
    b += std::string("\0\0\x01\xFF\x0A\x0D", 6);
    // As 31 is odd, the sequence passes through all 256 byte values before it repeats. The mark
    // shifts it: 'a' (97) starts 97, 128, 159 and 'b' starts 98, 129, 160, so two files differ in
    // content and not just in length.
    for (size_t i = 0; b.size() < tamanho; ++i)
        b += char((i * 31 + size_t(marca)) & 0xFF);
    return b;
}

// Takes a Windows path as the program uses it and reads the file CaminhoReal maps it to. A missing
// file gives an empty string instead of an error, so the caller's comparison is what fails.
std::string LerBytes(const std::string& arquivoWindows)
{
    std::ifstream f(CaminhoReal(arquivoWindows), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Creates the parent folders first, as an ofstream makes none. The stream is a temporary that
// closes at the end of its statement, so the bytes are in the file when the routine returns.
void GravarBytes(const std::string& arquivoWindows, const std::string& bytes)
{
    const std::filesystem::path real = CaminhoReal(arquivoWindows);
    std::filesystem::create_directories(real.parent_path());
    std::ofstream(real, std::ios::binary) << bytes;
}

// The postcode service on loopback: one street whose names are longer than the row's columns.
class CepFalso : public ServicoHttpFalso {
public:
    CepFalso() : ServicoHttpFalso("/correio") {}

protected:
    Resposta Atender(const PedidoHttpFalso& p) override
    {
        // Any other postcode also answers 200, with the refusal in the body, so the client has to
        // read the XML to learn that nothing was found. The test with 99999999 takes that path.
        if (Recurso(p) == "/ws/01001000/xml")
            return {200, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xmlcep><cep>01001-000</cep>"
                         "<logradouro>Praça da Sé, trecho que vai do marco zero até a escadaria da catedral metropolitana"
                         "</logradouro><bairro>Sé e Arredores Históricos do Centro</bairro><cidade>São Paulo</cidade>"
                         "<uf>SP</uf><ibge>3550308</ibge></xmlcep>"};
        return {200, "<xmlcep><erro>true</erro></xmlcep>"};
    }
};

// The company register on loopback: one active company, whose postcode the postcode fake knows.
class CnpjFalso : public ServicoHttpFalso {
public:
    CnpjFalso() : ServicoHttpFalso("/base") {}

protected:
    Resposta Atender(const PedidoHttpFalso& p) override
    {
        // The name carries an apostrophe, an accent and an ampersand, which would show a fault in
        // quoting or decoding. Street, number and complement come apart here and are expected as
        // one text, "PRACA DA SE 10 SALA 2", in the supplier's address.
        if (Recurso(p) != "/v1/cnpj/11222333000181")
            return {404, "{}"};
        return {200, R"({"status": "OK", "message": "", "tipo": "MATRIZ", "nome": "TECIDOS D'ÁGUA & CIA LTDA",
            "fantasia": "D'ÁGUA", "cnpj": "11.222.333/0001-81", "cep": "01.001-000", "logradouro": "PRACA DA SE",
            "numero": "10", "complemento": "SALA 2", "bairro": "SE", "municipio": "SAO PAULO", "uf": "SP",
            "email": "vendas@dagua.invalid", "telefone": "(11) 3333-4444/ (11) 9876-5432", "situacao": "ATIVA"})"};
    }
};

// Ties the supplier rules to the demo database and points both web lookups at the loopback fakes.
// Tests that derive from it get the same data and add the screen.
class AnexosFornecedores : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        // The flag is global and outlives the fixture, so its former value is kept for TearDown.
        temCadFoto = estado::sessao.vDbTemCad_Foto;
        estado::sessao.vDbTemCad_Foto = true;
        regras = std::make_unique<TCadastroDeFornecedoresRegras>(core::SqlFD_ConexaoPrincipal());
        TRegistry reg;
        // The second argument creates the key when the station has none yet. The addresses written
        // here are what leads the lookups to the fakes, so they must be in place before a test
        // makes its first request.
        ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
        reg.WriteString("WebServCep_Endereco", cep.Endereco());
        reg.WriteString("WebServCnpj_Endereco", cnpj.Endereco());
        reg.CloseKey();
    }
    void TearDown() override
    {
        // The rules hold datasets on the main connection, so they go before the base fixture is
        // taken down.
        regras.reset();
        estado::sessao.vDbTemCad_Foto = temCadFoto;
        ComOsMestresDaDemo::TearDown();
    }
    // Reads the dataset's current row, unsaved changes included; what is stored has to be read
    // with mestre->Ler. Several tests compare the two to show that nothing was saved.
    std::string Campo(const char* nome) { return regras->QryForn01.FieldByName(nome).AsString(); }
    // Gives one "ID|TABELA|VALORCHAVE|bytes" text per attachment, oldest ID first. The size comes
    // from the database, so a truncated blob shows without fetching it.
    std::vector<std::string> Anexos()
    {
        return Banco_Linhas(mestre->Arquivo(), "select ID, TABELA, VALORCHAVE, octet_length(FOTO) from CAD_FOTO "
                                               "where TABELA = 'FORN01.PDF' order by ID");
    }

    bool temCadFoto = false;
    CepFalso cep;
    CnpjFalso cnpj;
    std::unique_ptr<TCadastroDeFornecedoresRegras> regras;
};

TEST_F(AnexosFornecedores, PdfEnviadoSubstituidoBaixadoByteAByteEApagado)
{
    // With at most 65535 bytes to a segment, 150000 bytes need at least three segments and 70001
    // need two. The second file is the shorter one, so a leftover tail of the first would show
    // after the replacement.
    const std::string primeiro = BytesDePdf('a', 150000), segundo = BytesDePdf('b', 70001);
    GravarBytes("C:\\Entrada\\contrato.pdf", primeiro);
    GravarBytes("C:\\Entrada\\contrato novo.pdf", segundo);
    // Another supplier's PDF, which nothing here may touch.
    auto outro = TFornPdf::DoModulo();
    // This upload comes first and gets the lower ID, so it is linhas[0] below and the supplier
    // under test is linhas[1].
    ASSERT_TRUE(outro->Abrir("000002"));
    ASSERT_TRUE(outro->Enviar("C:\\Entrada\\contrato novo.pdf"));

    std::filesystem::create_directories(CaminhoReal("C:\\Saida"));
    auto pdf = TFornPdf::DoModulo();
    ASSERT_TRUE(pdf->Abrir("000001"));
    EXPECT_FALSE(pdf->TemPdf());
    // With no PDF stored, a download raises instead of leaving an empty file for the user to find.
    EXPECT_THROW(pdf->Baixar("C:\\Saida\\x.pdf"), Exception);
    ASSERT_TRUE(pdf->Enviar("C:\\Entrada\\contrato.pdf"));
    EXPECT_TRUE(pdf->TemPdf());
    std::vector<std::string> linhas = Anexos();
    ASSERT_EQ(linhas.size(), 2u);
    // The ID is generated and not known beforehand, so it is cut from the text up to the first
    // bar. The same ID after the second upload proves an update and not a delete and insert.
    const std::string id = linhas[1].substr(0, linhas[1].find('|'));
    EXPECT_EQ(linhas[1], id + "|FORN01.PDF|000001|150000");

    pdf->Baixar("C:\\Saida\\baixado.pdf");
    EXPECT_EQ(LerBytes("C:\\Saida\\baixado.pdf"), primeiro);

    // A second upload replaces the bytes of the same row.
    ASSERT_TRUE(pdf->Enviar("C:\\Entrada\\contrato novo.pdf"));
    linhas = Anexos();
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[1], id + "|FORN01.PDF|000001|70001");
    // The target still holds the 150000 bytes of the first download, so this also checks that the
    // old file is replaced whole.
    pdf->Baixar("C:\\Saida\\baixado.pdf");
    EXPECT_EQ(LerBytes("C:\\Saida\\baixado.pdf"), segundo);

    // A file that cannot be read raises before anything is written.
    EXPECT_THROW(pdf->Enviar("C:\\Entrada\\nao existe.pdf"), Exception);
    // linhas still holds the state after the second upload, so one comparison covers ID, key and
    // size of both suppliers' rows.
    EXPECT_EQ(Anexos(), linhas);

    // A blank code reads nobody's rows, not every supplier's.
    auto nenhum = TFornPdf::DoModulo();
    // Opening with a blank code succeeds but finds no row, and with no supplier to attach to,
    // Enviar returns false instead of raising.
    ASSERT_TRUE(nenhum->Abrir(" "));
    EXPECT_FALSE(nenhum->TemPdf());
    EXPECT_FALSE(nenhum->Enviar("C:\\Entrada\\contrato.pdf"));
    // The objects from DoModulo share a query, so opening nenhum moved it away from 000001.
    // Without this reopening, the deletion below would not act on that supplier's row.
    ASSERT_TRUE(pdf->Abrir("000001"));  // the data module's one query, as the register keeps it

    ASSERT_TRUE(pdf->Apagar());
    EXPECT_FALSE(pdf->TemPdf());
    linhas = Anexos();
    ASSERT_EQ(linhas.size(), 1u);
    // The ID is left out of the comparison; what counts is that the other supplier's row and its
    // 70001 bytes are still there. A second Apagar finds nothing and answers false.
    EXPECT_EQ(linhas[0].substr(linhas[0].find('|')), "|FORN01.PDF|000002|70001");
    EXPECT_FALSE(pdf->Apagar());
}

TEST_F(AnexosFornecedores, ArquivoDoBlobInteiroOuNenhum)
{
    EXPECT_EQ(TFornPdf::ArquivoProposto("C:\\Mervan\\Arquivos", "000012"), "C:\\Mervan\\Arquivos\\Forn01\\Pdf\\000012.pdf");
    // An in-memory table is enough here, as both routines take just a blob field and a path.
    TVirtualTable t;
    t.AddField("FOTO", ftBlob);
    t.Open();
    t.Append();
    const std::string bytes = BytesDePdf('c', 1000);
    GravarBytes("C:\\Saida\\antigo.pdf", "antigo");
    t.FieldByName("FOTO").AsBytes(bytes);
    // A folder that does not exist: the write raises and leaves no file.
    EXPECT_THROW(CadFoto_SalvarArquivo(t.FieldByName("FOTO"), "C:\\Saida\\falta\\pasta\\novo.pdf"), std::exception);
    EXPECT_FALSE(std::filesystem::exists(CaminhoReal("C:\\Saida\\falta\\pasta\\novo.pdf")));
    // The target exists with the six bytes of "antigo", so equality shows that it was overwritten
    // and not appended to.
    ASSERT_TRUE(CadFoto_SalvarArquivo(t.FieldByName("FOTO"), "C:\\Saida\\antigo.pdf"));
    EXPECT_EQ(LerBytes("C:\\Saida\\antigo.pdf"), bytes);
    // The field is emptied first, so the bytes compared below can only have come from the file.
    t.FieldByName("FOTO").Clear();
    ASSERT_TRUE(CadFoto_CarregarArquivo(t.FieldByName("FOTO"), "C:\\Saida\\antigo.pdf"));
    EXPECT_EQ(t.FieldByName("FOTO").AsBytes(), bytes);
}

TEST_F(AnexosFornecedores, CepDoServicoPreencheALinhaEmEdicao)
{
    cadastros::TConsultaCep consulta(nullptr, "");
    // The punctuation is dropped before the request: "01.001-000" is asked as /ws/01001000/xml,
    // the one path the fake recorded at the end of the test.
    const cadastros::TCep sp = consulta.Search(nullptr, "01.001-000", true);
    ASSERT_FALSE(sp.Erro);
    EXPECT_FALSE(regras->CepAplicar(sp)) << "no row in edit";

    TFornRecusa recusa;
    // The same data is refused above and taken here; the difference is the row that Alterar has
    // put in edit.
    ASSERT_TRUE(regras->Carregar(TFornBusca::Codigo, "000002", recusa));
    regras->Alterar();
    ASSERT_TRUE(regras->CepAplicar(sp));
    // The state code agrees with the first two digits of the answer's city code, 35 in 3550308.
    EXPECT_EQ(Campo("COD_UF"), "35");
    EXPECT_EQ(Campo("COD_CIDA"), "3550308");
    // The cut counts characters, not bytes: these 20 characters take 22 bytes in UTF-8 because of
    // the two accented letters, so a cut at 20 bytes would lose the end of the word.
    EXPECT_EQ(Campo("BAIRRO"), "Sé e Arredores Histó");  // 20 characters
    EXPECT_EQ(Campo("ENDE"), "Praça da Sé, trecho que vai do marco zero até a escadaria da");  // 60
    EXPECT_EQ(Campo("NOME"), "CALÇADOS PASSO FIRME S.A.");

    // A city-wide postcode (from the core's table, no request) names no street: nothing changes.
    const cadastros::TCep geral = consulta.Search(nullptr, "74000-000", true);
    ASSERT_FALSE(geral.Erro);
    EXPECT_FALSE(regras->CepAplicar(geral));
    EXPECT_EQ(Campo("COD_CIDA"), "3550308");
    EXPECT_EQ(cep.Caminhos(), (std::vector<std::string>{"/ws/01001000/xml"}));
}

TEST_F(AnexosFornecedores, CodigoDoPlanoDeContasDigitado)
{
    // reduzida is compared only where numero is true; the 0 of the refused texts is a filler.
    // Surrounding blanks are accepted, while a sign, any other character or an empty text is
    // refused. 2147483647 is the largest 32-bit int and must pass, and 99999999999 must be refused
    // instead of wrapping to some other code.
    const struct {
        const char* texto;
        bool numero;
        int reduzida;
    } casos[] = {{"4", true, 4},       {" 12 ", true, 12},   {"", false, 0},          {"abc", false, 0},
                 {"4 or 1=1", false, 0}, {"12abc", false, 0}, {"-3", false, 0},       {"+3", false, 0},
                 {"2147483647", true, 2147483647},            {"99999999999", false, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Starting from -1, a value no accepted text can give, shows that the routine really sets
        // the result.
        int r = -1;
        EXPECT_EQ(PlanoConta_Codigo(c.texto, r), c.numero);
        if (c.numero)
            EXPECT_EQ(r, c.reduzida);
    }

    TFornRecusa recusa;
    ASSERT_TRUE(regras->Carregar(TFornBusca::Codigo, "000005", recusa));
    regras->Alterar();
    EXPECT_EQ(Campo("PLANOCONTA"), "3");
    // Text that is no number and a number too large get the same message. Campo names the field at
    // fault, so the caller knows where to send the user.
    for (const char* texto : {"3' or '1'='1", "abc", "99999999999"}) {
        const TFornRecusa r = regras->PlanoContaDigitado(texto);
        EXPECT_TRUE(r.Recusado) << texto;
        EXPECT_EQ(r.Mensagem, "\"Plano de Contas\" inválido, informe somente números !");
        EXPECT_EQ(r.Campo, "PLANOCONTA");
    }
    // A well-formed number can still be refused: 999 passes the parsing and fails the lookup,
    // which has its own message.
    TFornRecusa r = regras->PlanoContaDigitado("999");
    EXPECT_EQ(r.Mensagem, "\"Plano de Contas\" não cadastrado !");
    EXPECT_EQ(Campo("PLANOCONTA"), "3") << "a refused code leaves the row as it was";
    EXPECT_EQ(Campo("LKPLANOCONTA_DESCRICAO"), "ALIMENTAÇÃO");

    r = regras->PlanoContaDigitado(" 4");
    EXPECT_FALSE(r.Recusado);
    EXPECT_EQ(Campo("PLANOCONTA"), "4");
    EXPECT_EQ(Campo("LKPLANOCONTA_DESCRICAO"), "MATERIAL DE LIMPEZA");
    // Choosing 0 stores NULL, not the number 0, and empties the looked-up description with it.
    regras->PlanoContaEscolher(0, "");
    EXPECT_TRUE(regras->QryForn01.FieldByName("PLANOCONTA").IsNull());
    EXPECT_EQ(Campo("LKPLANOCONTA_DESCRICAO"), "");
}

TEST_F(AnexosFornecedores, DadosDaReceitaNoFornecedorDoDocumentoOuNumNovo)
{
    // The consulted data is filled in by hand, so the test covers how it reaches the row and makes
    // no request. Fantasy name and second phone are left empty on purpose for the checks below.
    cadastros::TWebConsCnpjCpf_Dados web;
    web.Nome = "CALÇADOS PASSO FIRME E CIA S.A.";
    web.Inscr = "0960012345";
    web.EndPossui = true;
    web.Cep = "90020000";
    web.Cod_Uf = "43";
    web.Cod_Cida = "4314902";
    web.Bairro = "FLORESTA";
    web.Endereco = "RUA NOVA 10 SALA 2";
    web.Email = "contato@passofirme.invalid";
    web.Telefone = "5130001111";

    // The registered CNPJ: that supplier in edit, overwritten; an empty fantasy name or phone keeps the row's.
    ASSERT_FALSE(regras->WebAplicar("55666777000110", web, false).Recusado);
    ASSERT_TRUE(regras->Editando());
    EXPECT_EQ(Campo("CODFORN"), "000002");
    EXPECT_EQ(Campo("NOME"), "CALÇADOS PASSO FIRME E CIA S.A.");
    EXPECT_EQ(Campo("FANTASIA"), "PASSO FIRME");
    EXPECT_EQ(Campo("INSCR"), "0960012345");
    EXPECT_EQ(Campo("ENDE"), "RUA NOVA 10 SALA 2");
    EXPECT_EQ(Campo("BAIRRO"), "FLORESTA");
    EXPECT_EQ(Campo("TELE"), "5130001111");
    EXPECT_EQ(Campo("TELE2"), "");
    // The row in edit already shows the new name while the database still has the old one, so
    // applying the data does not post it.
    EXPECT_EQ(mestre->Ler("select NOME from FORN01 where CODFORN = '000002'"), "CALÇADOS PASSO FIRME S.A.")
        << "nothing is saved";

    // An unknown CNPJ: a new row with the document; without an address found the address stays empty.
    web.EndPossui = false;
    // The blanks around the number are trimmed before it is searched and stored. Supplier 000002
    // is still in edit at this point, and the result must be a new row, not that one with another
    // document.
    ASSERT_FALSE(regras->WebAplicar(" 11222333000181 ", web, false).Recusado);
    EXPECT_EQ(regras->QryForn01.State(), dsInsert);
    EXPECT_EQ(Campo("CGC"), "11222333000181");
    EXPECT_EQ(Campo("SIGLA"), "F");
    EXPECT_EQ(Campo("NOME"), "CALÇADOS PASSO FIRME E CIA S.A.");
    EXPECT_EQ(Campo("ENDE"), "");
    // A shorter number (a CPF) takes no registration.
    ASSERT_FALSE(regras->WebAplicar("00000000191", web, true).Recusado);
    EXPECT_EQ(Campo("INSCR"), "");
    EXPECT_EQ(Campo("L07"), "1");
}

// ---------------------------------------------------------------- the register's buttons

class TelaAnexos : public AnexosFornecedores {
protected:
    // Adds what the screen needs on top of the rules: an operator, that operator's rights and a
    // work folder.
    void SetUp() override
    {
        AnexosFornecedores::SetUp();
        estado::sessao.V_OPERADOR = 5;
        // The rights belong to user 5, the operator set just above; the two numbers must stay
        // equal, and the row must exist before a test opens the form.
        mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR) values "
                         "(5, 'frmCadastroDeFornecedores', 'N', 'S', 'S', 'S', 'S')");
        pastaArquivos = shell::vPastaArquivos;
        shell::vPastaArquivos = "C:\\Mervan\\Arquivos";
    }
    void TearDown() override
    {
        shell::vPastaArquivos = pastaArquivos;
        AnexosFornecedores::TearDown();
    }
    void Enter(TWinControl* c) { c->PressionarTecla(VK_RETURN, {}, core::TECLA_ENTER); }
    // The CNPJ/CPF box takes a supplier code as well as a document: "1" loads 000001, and 14
    // digits search by CNPJ. The search starts on Enter, not on setting the text.
    void Carregar(TfrmCadastroDeFornecedores& f, const char* codigo)
    {
        f.edCnpjCpf->Text(codigo);
        Enter(f.edCnpjCpf);
    }
    std::string pastaArquivos;
    ModalTeste::Escopo modal;
};

TEST_F(TelaAnexos, BotoesDoPdfPeloEstadoDaTela)
{
    GravarBytes("C:\\Entrada\\ficha.pdf", BytesDePdf('f', 5000));
    std::unique_ptr<TfrmCadastroDeFornecedores> d(NovoForm<TfrmCadastroDeFornecedores>(nullptr));
    // The handler is stored now and runs when MostraModal shows the form at the end, so the checks
    // in it follow the user's steps inside the open screen. Clicking SbSair ends it.
    ModalTeste::Registrar<TfrmCadastroDeFornecedores>([this](TfrmCadastroDeFornecedores& f) {
        EXPECT_FALSE(f.PdfUpload->Enabled()) << "no supplier loaded";
        // The handler is called directly because the button is disabled; it has to refuse by
        // itself as well. The same is done for the download below.
        f.PdfUploadClick(nullptr);
        EXPECT_EQ(gravador.Ultima().texto, "Não existe nenhum fornecedor selecionado!");
        Carregar(f, "1");
        EXPECT_TRUE(f.PdfUpload->Enabled());
        EXPECT_FALSE(f.PdfDownload->Enabled());
        EXPECT_FALSE(f.btnPdfApagar->Enabled());
        f.PdfDownloadClick(nullptr);
        EXPECT_EQ(gravador.Ultima().texto, "Esse fornecedor não possui PDF!");

        // A cancelled dialog writes nothing.
        gravador.CancelarArquivo();
        ModalTeste::Clicar(*f.PdfUpload);
        // One recorded dialog proves that the click reached the file choice, so the missing PDF
        // afterwards is due to the cancel.
        ASSERT_EQ(gravador.Arquivos().size(), 1u);
        EXPECT_EQ(gravador.Arquivos()[0].filtro, "PDF (*.pdf)|*.pdf");
        EXPECT_FALSE(f.PdfDownload->Enabled());
        // The answer is queued before the click because the dialog opens and closes while Clicar
        // is still running.
        gravador.EscolherArquivo("C:\\Entrada\\ficha.pdf");
        ModalTeste::Clicar(*f.PdfUpload);
        EXPECT_TRUE(f.PdfDownload->Enabled());
        EXPECT_TRUE(f.btnPdfApagar->Enabled());

        // The download proposes the code's file under the work folder, whose folder it makes.
        gravador.EscolherArquivo("C:\\Mervan\\Arquivos\\Forn01\\Pdf\\000001.pdf");
        // Nothing in the test creates this folder, so the saved file also proves that the screen
        // made it. The proposed name is built from vPastaArquivos and the loaded supplier's code.
        ModalTeste::Clicar(*f.PdfDownload);
        EXPECT_EQ(gravador.Arquivos().back().pasta, "C:\\Mervan\\Arquivos\\Forn01\\Pdf");
        EXPECT_EQ(gravador.Arquivos().back().arquivo, "000001.pdf");
        EXPECT_EQ(gravador.Ultima().texto, "Download do arquivo salvo:\r\n  C:\\Mervan\\Arquivos\\Forn01\\Pdf\\000001.pdf");
        EXPECT_EQ(LerBytes("C:\\Mervan\\Arquivos\\Forn01\\Pdf\\000001.pdf"), BytesDePdf('f', 5000));

        // While a row is in edit the three buttons are off.
        ModalTeste::Clicar(*f.TbAlterar);
        EXPECT_FALSE(f.PdfUpload->Enabled());
        EXPECT_FALSE(f.PdfDownload->Enabled());
        EXPECT_FALSE(f.btnPdfApagar->Enabled());
        ModalTeste::Clicar(*f.TbCancelar);
        EXPECT_TRUE(f.btnPdfApagar->Enabled());

        // Another supplier has no PDF; back on the first, "no" keeps it, "yes" deletes it.
        Carregar(f, "2");
        EXPECT_FALSE(f.PdfDownload->Enabled());
        Carregar(f, "1");
        // The reply is queued before the click. The download button staying enabled is the sign
        // that "no" left the PDF in place.
        gravador.Responder(core::tmbNao);
        ModalTeste::Clicar(*f.btnPdfApagar);
        EXPECT_EQ(gravador.Ultima().texto, "Deseja excluir o registro ?");
        EXPECT_EQ(gravador.Ultima().largura, 400);
        EXPECT_TRUE(f.PdfDownload->Enabled());
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.btnPdfApagar);
        EXPECT_FALSE(f.PdfDownload->Enabled());
        EXPECT_TRUE(f.PdfUpload->Enabled());
        ModalTeste::Clicar(*f.SbSair);
    });
    core::MostraModal(nullptr, d.get(), false);
    // The buttons reflect the screen's state; this reads the table itself and finds no supplier
    // PDF left at all.
    EXPECT_EQ(Anexos(), std::vector<std::string>{});
}

TEST_F(TelaAnexos, CepEPlanoDeContasNaEdicao)
{
    mestre->Escrever("update FORN01 set CGC = '11222333000181', INSCR = 'ISENTO' where CODFORN = '000002'");
    std::unique_ptr<TfrmCadastroDeFornecedores> d(NovoForm<TfrmCadastroDeFornecedores>(nullptr));
    ModalTeste::Registrar<TfrmCadastroDeFornecedores>([this](TfrmCadastroDeFornecedores& f) {
        Carregar(f, "2");
        ModalTeste::Clicar(*f.TbAlterar);
        // Leaving the postcode with 8 digits asks the service only while district and street are both empty.
        f.dbCep->SetFocus();
        f.dbCep->Text("01001000");
        // Moving the focus away is what fires the postcode field's exit. District and street are
        // still filled here, so no request may reach the fake.
        f.dbNome->SetFocus();
        EXPECT_TRUE(cep.Caminhos().empty());
        f.dbBairro->Text("");
        f.dbEnde->Text("");
        f.dbCep->SetFocus();
        f.dbNome->SetFocus();
        ASSERT_EQ(cep.Caminhos().size(), 1u);
        // The row stores codes, 35 and 3550308, and the two lists show the names that belong to
        // them.
        EXPECT_EQ(f.cbUF->Text(), "São Paulo");
        EXPECT_EQ(f.cbCidade->Text(), "São Paulo");
        EXPECT_EQ(f.dbBairro->Text(), "Sé e Arredores Histó");
        EXPECT_EQ(Screen->ActiveControl(), f.dbEnde);
        // The caret stands after the 60 characters that fit the street column, so typing goes on
        // at the end of the text.
        EXPECT_EQ(f.dbEnde->SelStart(), 60);
        EXPECT_TRUE(f.btnCep->Enabled());

        // A typed code that is no number is refused and keeps the focus and the text.
        f.dbPlanoConta->SetFocus();
        f.dbPlanoConta->Text("4' or '1'='1");
        f.dbNome->SetFocus();
        EXPECT_EQ(gravador.Ultima().texto, "\"Plano de Contas\" inválido, informe somente números !");
        EXPECT_EQ(Screen->ActiveControl(), f.dbPlanoConta);
        EXPECT_EQ(f.dbPlanoConta->Text(), "4' or '1'='1");
        // ... nor saved by "&Gravar".
        const size_t caixas = gravador.Caixas().size();
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_EQ(gravador.Caixas().size(), caixas + 1);
        EXPECT_TRUE(f.Regras().Editando());
        f.dbPlanoConta->Text("5");
        f.dbNome->SetFocus();
        EXPECT_EQ(f.dbPlanoContaDescricao->Text(), "FRETES E CARRETOS");

        // "...": the entry chosen in the search; the focus back in the field.
        ModalTeste::Registrar<financeiro::TFrmConsultaPlano>([](financeiro::TFrmConsultaPlano& p) {
            EXPECT_EQ(p.Caption(), "Resultados");
            p.Procura->Text("LIMPEZA");
            p.Procura->PressionarTecla(VK_RETURN, {}, Char(13));
            ASSERT_EQ(p.cdsPlanoContas.RecordCount(), 1);
            p.DBGrid1->PressionarTecla(VK_RETURN, {}, Char(13));
        });
        ModalTeste::Clicar(*f.SpeedButton1);
        EXPECT_EQ(f.dbPlanoConta->Text(), "4");
        EXPECT_EQ(f.dbPlanoContaDescricao->Text(), "MATERIAL DE LIMPEZA");
        EXPECT_EQ(Screen->ActiveControl(), f.dbPlanoConta);
        // The search form's global is null again, so no pointer to the closed form remains.
        EXPECT_EQ(financeiro::FrmConsultaPlano, nullptr);
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_FALSE(f.Regras().Editando()) << gravador.Ultima().texto;

        // Enter in an emptied field opens the search; Esc clears the entry.
        ModalTeste::Clicar(*f.TbAlterar);
        // A postcode the service does not know: its message, the button back, the row as it was.
        f.dbCep->Text("99999999");
        ModalTeste::Clicar(*f.btnCep);
        EXPECT_EQ(gravador.Ultima().texto, "Não foi possível encontrar o CEP!");
        EXPECT_TRUE(f.btnCep->Enabled());
        EXPECT_EQ(f.dbBairro->Text(), "Sé e Arredores Histó");
        f.dbPlanoConta->SetFocus();
        f.dbPlanoConta->Text("");
        // Cancelling the search counts as choosing nothing, so the description is emptied and the
        // focus returns to the field.
        ModalTeste::Registrar<financeiro::TFrmConsultaPlano>([](financeiro::TFrmConsultaPlano& p) {
            p.ModalResult(mrCancel);
        });
        Enter(f.dbPlanoConta);
        EXPECT_EQ(f.dbPlanoContaDescricao->Text(), "");
        EXPECT_EQ(Screen->ActiveControl(), f.dbPlanoConta);
        ModalTeste::Clicar(*f.TbCancelar);
        ModalTeste::Clicar(*f.SbSair);
    });
    core::MostraModal(nullptr, d.get(), false);
    // The values are those of the earlier save. The postcode 99999999 and the emptied account came
    // after it and were dropped by the cancel.
    EXPECT_EQ(mestre->Ler("select PLANOCONTA, CEP, COD_CIDA, BAIRRO from FORN01 where CODFORN = '000002'"),
              "4|01001000|3550308|Sé e Arredores Histó");
}

TEST_F(TelaAnexos, CnpjNaoCadastradoConsultadoNaReceitaAbreUmNovo)
{
    // The parameter is global; the destructor restores it however the test ends, a failed ASSERT
    // included.
    struct Parametro {
        bool antes = shell::vPar_ParticConsultaCnpjCpfNaReceita;
        ~Parametro() { shell::vPar_ParticConsultaCnpjCpfNaReceita = antes; }
    } parametro;
    std::unique_ptr<TfrmCadastroDeFornecedores> d(NovoForm<TfrmCadastroDeFornecedores>(nullptr));
    // Off: no frame, and an unknown CNPJ is only told.
    shell::vPar_ParticConsultaCnpjCpfNaReceita = false;
    ModalTeste::Registrar<TfrmCadastroDeFornecedores>([this](TfrmCadastroDeFornecedores& f) {
        EXPECT_FALSE(f.FrameWebConsCnpjCpf1->Visible());
        Carregar(f, "11222333000181");
        EXPECT_EQ(gravador.Ultima().texto, "CNPJ/CPF não cadastrado!");
        EXPECT_FALSE(f.Regras().Editando());
        ModalTeste::Clicar(*f.SbSair);
    });
    core::MostraModal(nullptr, d.get(), false);
    // With the parameter off, the company register must not be asked at all.
    EXPECT_TRUE(cnpj.Pedidos().empty());

    shell::vPar_ParticConsultaCnpjCpfNaReceita = true;
    // A new form is built once the parameter is on, so nothing of the first run's state carries
    // over.
    d.reset(NovoForm<TfrmCadastroDeFornecedores>(nullptr));
    ModalTeste::Registrar<TfrmCadastroDeFornecedores>([this](TfrmCadastroDeFornecedores& f) {
        EXPECT_TRUE(f.FrameWebConsCnpjCpf1->Visible());
        EXPECT_EQ(f.Pnl_Menu->Height(), 65);
        Carregar(f, "11222333000181");
        ASSERT_TRUE(f.Regras().Editando());
        EXPECT_FALSE(f.FrameWebConsCnpjCpf1->Visible()) << "only while browsing";
        // A new supplier has no code while the row is still unsaved.
        EXPECT_EQ(f.dbCodForn->Text(), "");
        EXPECT_EQ(f.dbNome->Text(), "TECIDOS D'ÁGUA & CIA LTDA");
        EXPECT_EQ(f.dbFantasia->Text(), "D'ÁGUA");
        EXPECT_EQ(f.dbEnde->Text(), "PRACA DA SE 10 SALA 2");
        EXPECT_EQ(f.dbEmail->Text(), "vendas@dagua.invalid");
        EXPECT_EQ(f.cbUF->Text(), "São Paulo");
        EXPECT_EQ(f.cbCidade->Text(), "São Paulo");
        EXPECT_EQ(Screen->ActiveControl(), f.dbNome);
        ModalTeste::Clicar(*f.TbCancelar);

        // A registered CNPJ: the number goes to the frame, whose state list takes the focus; Enter there consults,
        // and the supplier opens in edit with the consulted data over its own.
        mestre->Escrever("update FORN01 set CGC = '11222333000181' where CODFORN = '000003'");
        Carregar(f, "11222333000181");
        EXPECT_EQ(f.dbNome->Text(), "LATICÍNIOS SERRA AZUL LTDA");
        EXPECT_EQ(Screen->ActiveControl(), f.FrameWebConsCnpjCpf1->edtUF);
        // Loading the registered supplier left its own name on the screen; the consultation starts
        // with this Enter and then replaces it.
        Enter(f.FrameWebConsCnpjCpf1->edtUF);
        ASSERT_TRUE(f.Regras().Editando());
        EXPECT_EQ(f.dbCodForn->Text(), "000003");
        EXPECT_EQ(f.dbNome->Text(), "TECIDOS D'ÁGUA & CIA LTDA");
        EXPECT_EQ(f.dbEnde->Text(), "PRACA DA SE 10 SALA 2");
        ModalTeste::Clicar(*f.TbCancelar);
        ModalTeste::Clicar(*f.SbSair);
    });
    core::MostraModal(nullptr, d.get(), false);
    // Two requests, one for the unknown number and one for the Enter in the frame, show that
    // merely loading a registered supplier asks nothing.
    EXPECT_EQ(cnpj.Caminhos(), (std::vector<std::string>{"/v1/cnpj/11222333000181", "/v1/cnpj/11222333000181"}));
    // A count of 1 shows that the cancelled new row was not stored, and the old name that the
    // cancelled edit was not either.
    EXPECT_EQ(mestre->Ler("select count(*), max(NOME) from FORN01 where CGC = '11222333000181'"),
              "1|LATICÍNIOS SERRA AZUL LTDA")
        << "nothing saved";
}

// ---------------------------------------------------------------- a lost commit answer

using AnexoNoServidor = FinanceiroNoServidor;

// The PDF's row landed but the answer never came: read back by its ID it is told as saved, and is there once.
TEST_F(AnexoNoServidor, RespostaPerdidaLidaPeloId)
{
    // The initialisers copy both globals before they are changed below, and the destructor puts
    // them back on any way out of the test.
    struct Estado {
        bool tabela = estado::sessao.vDbTemCad_Foto;
        std::string sql = core::vSqlCadFoto;
        ~Estado()
        {
            estado::sessao.vDbTemCad_Foto = tabela;
            core::vSqlCadFoto = sql;
        }
    } antes;
    estado::sessao.vDbTemCad_Foto = true;
    core::vSqlCadFoto = "SELECT cf.*\r\nFROM Cad_Foto cf\r\nwhere (1=1)";
    const std::string arquivo = testing::TempDir() + "anexo-perdido.pdf";
    const std::string bytes = BytesDePdf('p', 90000);
    std::ofstream(arquivo, std::ios::binary) << bytes;

    ProxyDeTeste proxy(Ambiente("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    // Just this connection passes through the proxy. Ler has to reach the server by another way,
    // since it is used while the proxy cuts this one.
    banco->LigarPor(c, proxy.Servidor());
    TIBCQuery consulta(c);
    // The row gets its ID from the generator before it is sent, so the client knows which row to
    // look for when the answer is lost. The null check keeps an ID already given, so a further
    // call does not turn the row into a different one.
    TFornPdf pdf(consulta, c, [&c](TDataSet& d) {
        if (d.FieldByName("ID").IsNull())
            d.FieldByName("ID").AsLargeInt(GeneratorValue(c, "GEN_CAD_FOTO_ID", 1));
    });
    ASSERT_TRUE(pdf.Abrir("000077"));
    // Armed after Abrir, so that the opening is not disturbed. The row becomes visible to another
    // connection once it is committed, so the cut falls after the commit and before the client
    // hears of it.
    proxy.CortarQuandoSalvo([&] { return Ler("select count(*) from CAD_FOTO where VALORCHAVE = '000077'") == "1"; });
    EXPECT_TRUE(pdf.Enviar(arquivo));
    // Without this check the test could pass with no answer lost at all.
    EXPECT_EQ(proxy.Cortes(), 1);
    // One row and its full 90000 bytes show that the upload was not repeated after the cut and
    // that the blob is whole.
    EXPECT_EQ(Ler("select count(*) from CAD_FOTO where VALORCHAVE = '000077'"), "1");
    EXPECT_EQ(Ler("select octet_length(FOTO) from CAD_FOTO where VALORCHAVE = '000077'"), "90000");
    EXPECT_TRUE(pdf.TemPdf());
    // A connection lost during the upload must not end the program when the row turns out to be
    // saved.
    EXPECT_FALSE(Application->Terminated());
}

} // namespace
