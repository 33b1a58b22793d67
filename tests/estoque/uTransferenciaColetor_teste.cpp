#include "estoque/uTransferenciaColetor.h"
#include "estoque/TransferenciaDaDemo.h"
#include "shell/SupervisorDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace estoque;
using Linhas = std::vector<std::string>;

TEST(TransferenciaColetor, LinhaEmCodigoEQuantidadeInteira)
{
    TColetorEmpresa outra, xw;
    xw.NomeXW = xw.NomeXWEspaco = true;
    const struct {
        const char* linha;
        bool xw;
        bool aceita;
        const char* codigo;
        double qt;
    } casos[] = {
        {"7891000000106;2", false, true, "7891000000106", 2},
        {"  7891000000106;1; ", false, true, "7891000000106", 1},     // one final ";" dropped
        {"7891000000106;1;2", false, false, "", 0},                   // the quantity would be "1;2"
        {"7891000000106;", false, false, "", 0},                      // no separator left
        {"7891000000106", false, false, "", 0},
        {"7891000000106;1,5", false, false, "", 0},
        {"7891000000106;dois", false, false, "", 0},
        {"7891000000106; - 3", false, true, "7891000000106", -3},     // blanks of the quantity dropped
        {"7891000000106;0", false, true, "7891000000106", 0},
        {"A12345;4", false, true, "12345001", 4},                     // six characters: product and size 001
        {"A12345;4", true, true, "A12345", 4},
        {"123;1", true, true, "000123", 1},
        {"123;1", false, true, "123", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        std::string codigo;
        double qt = 0;
        ASSERT_EQ(LerLinhaColetor(c.linha, c.xw ? xw : outra, codigo, qt), c.aceita);
        if (c.aceita) {
            EXPECT_EQ(codigo, c.codigo);
            EXPECT_DOUBLE_EQ(qt, c.qt);
        }
    }
}

TEST(TransferenciaColetor, ListaDeCriticasCincoPorLinha)
{
    TColetorCriticas c;
    for (const char* e : {"a", "b", "c", "d", "e", "f"})
        AnotarCritica(c, e);
    EXPECT_EQ(c.Texto, "a | b | c | d | e\r\nf");
    EXPECT_EQ(c.Quantidade, 6);
    EXPECT_EQ(Coletor_Entrada("7891999999999", 4), "7891999999999 Qt.   4");
    EXPECT_EQ(Coletor_Entrada("00010001", 1000), "00010001 Qt. 1000");
    EXPECT_EQ(Coletor_Entrada("00010001", -2), "00010001 Qt.  -2");
}

class ColetorDaDemo : public estoque_teste::TransferenciaDaDemo {
protected:
    // The file written with the bytes as given (a collector writes Windows-1252).
    std::string Arquivo(const std::string& bytes)
    {
        const std::string caminho = Temporaria() + "/coletor.txt";
        std::ofstream(caminho, std::ios::binary) << bytes;
        return caminho;
    }
};

// Repeated codes are summed (without regard to case) in the order they first came; refused lines are kept as
// read, a final ";" after the code leaving it without separator; the bytes are Windows-1252.
TEST_F(ColetorDaDemo, ArquivoSomaOsCodigosRepetidosEListaAsLinhasRecusadas)
{
    TColetorArquivo lido;
    LerArquivoColetor(Arquivo("7891000000106;2\r\nabc12345;1\r\n7891000000106;3\r\n\r\n7891000000106;\r\n"
                              "ABC12345;4\nCaf\xe9;x\r\n\xc7\xc3o01234;1\r\n\xe7\xe3O01234;2\r\n"),
                      TColetorEmpresa{}, lido);
    EXPECT_EQ(lido.Codigos, (Linhas{"7891000000106", "abc12345", "ÇÃo01234"}));
    EXPECT_EQ(lido.Quantidades, (std::vector<double>{5, 5, 3}));
    EXPECT_EQ(lido.Criticas.Texto, "7891000000106; | Café;x");

    EXPECT_THROW(LerArquivoColetor(Temporaria() + "/nao-existe.txt", TColetorEmpresa{}, lido), Exception);
}

// A code of 8 characters is product and size; others are barcodes of the sizes, then of the related table.
TEST_F(ColetorDaDemo, CodigoParaProdutoEGrade)
{
    mestre->Escrever("update PROD01 set DTECE = 'I' where CODPROD = '00011'");
    mestre->Escrever("update PROD01 set DTECE = 'F' where CODPROD = '00004'");
    TColetorProdutos p(shell::DMMaster->IBServer, TColetorEmpresa{});
    const struct {
        const char* codigo;
        const char* item;  // empty: unresolved
        bool existe;
    } casos[] = {
        {"7891000000106", "00010001", true},  {"17891000000042", "00004001", true},  // the box of the related table
        {"00010002", "00010002", true},       {"00010009", "00010009", false},
        {"7891000000205", "00011038", false},  // inactive product
        {"7891999999999", "", false},          {"1234567", "", false},  // too short for a barcode
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        std::string prod, grade;
        ASSERT_EQ(p.ObterItemColetor(c.codigo, prod, grade), *c.item != 0);
        if (*c.item) {
            EXPECT_EQ(prod + grade, c.item);
            EXPECT_EQ(p.ProdutoGradeExiste(prod, grade), c.existe);
        }
    }
    // A hostile code is a bound value: it finds nothing and changes nothing.
    std::string hostil = "1' or '1'='1'; delete from QTDA01 --";
    EXPECT_FALSE(p.CodigoDeBarrasParaCodigo(hostil));
    EXPECT_EQ(mestre->Ler("select count(*) from QTDA01 where CODPROD = '00010'"), "3");
}

// The screen's import: the reading's list answered Yes, each code looked up and added as typed, the codes not
// found listed after adding, then the success.
TEST_F(ColetorDaDemo, ImportaPelaConsultaEAdicaoDaTela)
{
    // A negative quantity takes from the listed one, as typed.
    gravador.EscolherArquivo(Arquivo("7891000000120;2\r\n00010001;1\r\n7891999999999;4\r\n00099001;1\r\nlinha ruim\r\n"
                                     "7891000000113;-1\r\n"));
    gravador.Responder(core::tmbSim);
    NaTransferencia([this](TfrmTransferenciaDeProdutos& f) {
        ModalTeste::Clicar(*f.tbItens);
        ModalTeste::Clicar(*f.tbItensDigArqColetor);
        EXPECT_EQ(f.Regras().cdsMovi01.RecordCount(), 3);
        EXPECT_EQ(f.edtSomaQtdade->Text(), "7,00");
        // The grids are on the list again.
        EXPECT_NE(f.DBGrid1->Modelo(), nullptr);
        EXPECT_NE(f.DBGrid2->Modelo(), nullptr);
    });
    ASSERT_EQ(gravador.Arquivos().size(), 1u);
    EXPECT_EQ(gravador.Arquivos()[0].filtro, "TXT|*.txt");
    EXPECT_EQ(gravador.Textos(),
              (Linhas{"Foi(ram) encontrado(s) erro(s) durante a leitura do arquivo, \r\ndeseja continuar assim mesmo?"
                      "\r\n\r\nCriticas:\r\nlinha ruim",
                      "Foi(ram) encontrado(s) erro(s)  ao gravar a transferência, \r\nVerifique!\r\n\r\nCriticas:\r\n"
                      "7891999999999 Qt.   4 | 00099001 Qt.   1",
                      "Concluído com sucesso!"}));
    EXPECT_EQ(Itens(), (Linhas{"3|01|00010|001|3", "3|01|00010|002|2", "3|01|00010|003|2", "4|02|00010|001|3",
                               "4|02|00010|002|2", "4|02|00010|003|2"}));
}

// No after the reading's list, or the dialog cancelled: nothing is added.
TEST_F(ColetorDaDemo, LeituraRecusadaOuDialogoCanceladoNaoAdiciona)
{
    gravador.EscolherArquivo(Arquivo("7891000000120;2\r\nsem separador\r\n"));
    gravador.Responder(core::tmbNao);
    gravador.CancelarArquivo();
    NaTransferencia([](TfrmTransferenciaDeProdutos& f) {
        ModalTeste::Clicar(*f.tbItens);
        ModalTeste::Clicar(*f.tbItensDigArqColetor);
        ModalTeste::Clicar(*f.tbItensDigArqColetor);
        EXPECT_EQ(f.Regras().cdsMovi01.RecordCount(), 2);
        EXPECT_TRUE(f.Enabled());
    });
    EXPECT_EQ(gravador.Arquivos().size(), 2u);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(Itens().size(), 4u);
}

// A quantity above 999 refused by the supervisor stops the import there: the items before it stay, the codes
// not added are listed, and no success is shown.
TEST_F(ColetorDaDemo, QuantidadeRecusadaParaAImportacaoComAListaDoQueFaltou)
{
    gravador.EscolherArquivo(Arquivo("7891000000120;2\r\n7891000000113;1000\r\n00010001;1\r\n"));
    TPedidoDeSupervisor pedido;
    Supervisor_Responder(pedido, "", "");
    NaTransferencia([](TfrmTransferenciaDeProdutos& f) {
        ModalTeste::Clicar(*f.tbItens);
        ModalTeste::Clicar(*f.tbItensDigArqColetor);
    });
    EXPECT_EQ(pedido.modulo, "cbGerente");
    EXPECT_EQ(gravador.Textos(), (Linhas{"Foi(ram) encontrado(s) erro(s)  ao gravar a transferência, \r\nVerifique!"
                                         "\r\n\r\nCriticas:\r\n7891000000113 Qt. 1000 | 00010001 Qt.   1"}));
    EXPECT_EQ(Itens(), (Linhas{"3|01|00010|001|2", "3|01|00010|002|3", "3|01|00010|003|2", "4|02|00010|001|2",
                               "4|02|00010|002|3", "4|02|00010|003|2"}));
}

} // namespace
