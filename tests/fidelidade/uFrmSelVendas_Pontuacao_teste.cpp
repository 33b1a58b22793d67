/*
 * Checks the loyalty balance report: which customers it lists, how many bonuses their sales give,
 * the WhatsApp reminder and the printed PDF. The fixture fixes the date and the program's
 * parameters, and its helpers insert customers and instalments whose balances lie just around a
 * bonus limit. The first test queries TPontuacaoClientes directly, while the others drive the form
 * through actions registered before ShowModal. Web addresses are caught by a URL handler instead
 * of reaching a browser, and button pictures are checked by comparing pixels of the painted grid.
 */
#include "fidelidade/uFrmSelVendas_Pontuacao.h"
#include "uFrmSelVendas_Pontuacao_teste.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QDesktopServices>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

using namespace fidelidade;

namespace uFrmSelVendas_Pontuacao_teste {

using Linhas = std::vector<std::string>;

Currency M(const char* t) { return Currency::Ler(t); }

// Business date 14/03/2026, a window of 6 months (from 14/09/2025), 1500.00 of sales per bonus of 30.00.
class Pontuacao : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The clock gets the address of a fixture member, so TearDown has to take it back before
        // the fixture is destroyed.
        Relogio::Definir(&relogio);
        shell::vCfg_LOJA = "01";
        // This is the same day as relogio, so code that reads the business date and code that
        // reads the clock agree.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vPar_Fidelidade_VlVndPorBonus = M("1500");
        shell::vPar_Fidelidade_VlPorBonus = M("30");
        shell::vPar_Fidelidade_ValQtMeses = 6;
        shell::vPar_Fidelidade_BonusPorProduto = false;
        shell::vPar_NomeFantasia = "LOJA AÇÃO & CIA";
        // Read last, because DosParametros takes its values from the vPar_ settings assigned
        // above.
        programa = TFidelidadePrograma::DosParametros();
    }
    void TearDown() override
    {
        // Unset while relogio still exists; the pointer would otherwise outlive the fixture.
        Relogio::Definir(nullptr);
        ComOsMestres::TearDown();
    }
    void Cliente(const char* cod, const char* nome, const char* sigla, const char* loja, const char* tele)
    {
        // The values are joined into the SQL as they are, so a caller has to double any quote in a
        // name, as in O''BRIEN.
        mestre->Escrever(std::string("insert into CLIE01 (CODCLIE, NOME, SIGLA, CONTACLI, TELE, FRETEPORCONTA) "
                                     "values ('") + cod + "', '" + nome + "', '" + sigla + "', '" + loja + "', '" +
                         tele + "', 'N')");
    }
    // One instalment of a sale of its own.
    void Parcela(const char* cod, const char* data, const char* devi, const char* deviReal, const char* tipo = "1")
    {
        // Each instalment gets an order of its own (P1, P2 and so on), which lets a single row
        // carry a different TIPO. The counter restarts with every test, because GoogleTest builds
        // a new fixture for each one.
        const std::string pedido = "P" + std::to_string(++pedidos);
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO) values ('" + pedido + "', '" + tipo + "')");
        // devi and deviReal go in without quotes, so a caller can pass the word null to store a
        // real SQL null. The same date is used for the purchase and the due date.
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, "
                         "DEVI_REAL) values ('" + pedido + "', '001', '01', '13', '" + cod + "', '" + data + "', '" +
                         data + "', " + devi + ", " + deviReal + ")");
    }
    Linhas Listar(const TPontuacaoFiltro& f)
    {
        std::vector<TPontuacaoLinha> l;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns a list.
        EXPECT_TRUE(TPontuacaoClientes(shell::DMMaster->IBServer).Listar(f, programa, shell::vDataHoje, l));
        Linhas r;
        // The balance is written with four decimals and no thousands separator, so 4499.9999 stays
        // distinct from 4500.00 in the expected lines.
        for (const auto& c : l)
            r.push_back(c.CodClie + "|" + c.Diferenca.Formatar(4, false) + "|" + std::to_string(c.QtBonus) + "|" +
                        c.VlBonus.Formatar(2));
        return r;
    }
    // Customers 1 to 3 around three bonuses, 4 inactive of store 02, 5 below one bonus and without a phone.
    void Clientes()
    {
        Cliente("000001", "ANA", "A", "01", "62999990001");
        Cliente("000002", "BIA", "A", "01", "62999990002");
        Cliente("000003", "CAIO", "A", "01", "62999990003");
        Cliente("000004", "DITO O''BRIEN", "I", "02", "62999990004");
        Cliente("000005", "EVA", "A", "01", "");
        Parcela("000001", "2025-10-03", "4000", "0");
        // A null DEVI_REAL counts as nothing consumed: 4000 + 499.99 = 4499.99, one cent short of
        // a third bonus.
        Parcela("000001", "2026-01-10", "499.99", "null");
        // At two decimals this balance would become 4500.00 and earn a third bonus, so the count
        // has to come from the unrounded amount.
        Parcela("000002", "2025-10-20", "4600", "100.0001");  // 4499.9999
        // This row alone makes the balance of 4500.00. Either of the 9000 rows below would raise
        // it to 13500.00 and the count from 3 to 9 if it were let in.
        Parcela("000003", "2025-11-01", "4500", "0");
        Parcela("000003", "2025-09-01", "9000", "0");         // before the window
        Parcela("000003", "2025-12-01", "9000", "0", "2");    // not a sale
        Parcela("000003", "2025-12-02", "300", "300");        // consumed
        Parcela("000004", "2025-12-01", "1500", "0");
        Parcela("000005", "2025-12-01", "1499.99", "0");
    }
    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(10, 0, 0)};
    TFidelidadePrograma programa;
    int pedidos = 0;
    ModalTeste::Escopo modal;
};

TEST_F(Pontuacao, SaldoDaJanelaContaBonusComoOResgate)
{
    Clientes();
    // A filter left at its defaults takes in both statuses, customers with and without a bonus,
    // and both stores.
    TPontuacaoFiltro todos;
    // 4499.99 and 4499.9999 give 2 bonuses, 4500.00 gives 3; the largest balance first.
    EXPECT_EQ(Listar(todos), (Linhas{"000003|4500,0000|3|90,00", "000002|4499,9999|2|60,00",
                                     "000001|4499,9900|2|60,00", "000004|1500,0000|1|30,00",
                                     "000005|1499,9900|0|0,00"}));
    const struct {
        const char* caso;
        bool ativos, inativos;
        TPontuacaoBonus bonus;
        // An empty list means no restriction by store. The entry with a quote in it has to match
        // no customer, because it is compared as a store code.
        std::vector<std::string> lojas;
        Linhas codigos;
    } casos[] = {
        {"só ativos", true, false, TPontuacaoBonus::Todos, {}, {"000003", "000002", "000001", "000005"}},
        {"só inativos", false, true, TPontuacaoBonus::Todos, {}, {"000004"}},
        {"com bonus: o limite exato entra", true, true, TPontuacaoBonus::ComBonus, {}, {"000003", "000002", "000001",
                                                                                        "000004"}},
        {"sem bonus", true, true, TPontuacaoBonus::SemBonus, {}, {"000005"}},
        {"loja 02", true, true, TPontuacaoBonus::Todos, {"02"}, {"000004"}},
        {"loja que parece SQL", true, true, TPontuacaoBonus::Todos, {"0' or 1=1"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TPontuacaoFiltro f;
        f.Ativos = c.ativos;
        f.Inativos = c.inativos;
        f.Bonus = c.bonus;
        f.Lojas = c.lojas;
        Linhas codigos;
        // The first six characters are the customer code. The order of the list is kept, so the
        // cases also check that the largest balance comes first.
        for (const std::string& l : Listar(f))
            codigos.push_back(l.substr(0, 6));
        EXPECT_EQ(codigos, c.codigos);
    }
    TPontuacaoFiltro nenhum;
    nenhum.Ativos = nenhum.Inativos = false;
    // The words in the message come from the two captions passed in. An empty result, as on the
    // next check, means the filter is accepted.
    EXPECT_EQ(Pontuacao_StatusRecusado(nenhum, "Ativos", "Inativos"), "É necessario marcar 'Ativos' ou 'Inativos'!");
    EXPECT_EQ(Pontuacao_StatusRecusado(todos, "Ativos", "Inativos"), "");
    TPontuacaoFiltro com;
    com.Inativos = false;
    com.Bonus = TPontuacaoBonus::ComBonus;
    EXPECT_EQ(Pontuacao_LinhaFiltro(com, programa),
              "Venda min. por bonus: 1.500,00 Valor por bonus: 30,00 - [Ativos] - com bonus");
    EXPECT_EQ(Pontuacao_LinhaFiltro(todos, programa),
              "Venda min. por bonus: 1.500,00 Valor por bonus: 30,00 - [Ativos/Inativos]");
}

TEST_F(Pontuacao, LembretePeloWhatsAppComESemValidade)
{
    Clientes();
    NavegadorFidelidade navegador;
    // Sends https addresses to the slot Abrir, which is found by its name as text, so renaming the
    // slot would break this without a compile error.
    QDesktopServices::setUrlHandler("https", &navegador, "Abrir");
    std::unique_ptr<TFrmSelVendas_Pontuacao> tela(NovoForm<TFrmSelVendas_Pontuacao>(nullptr));
    ModalTeste::Registrar<TFrmSelVendas_Pontuacao>([&](TFrmSelVendas_Pontuacao& f) {
        EXPECT_EQ(f.edVndPorBonus->Text(), "1.500,00");
        EXPECT_TRUE(f.btnSelecionar->Visible());
        EXPECT_FALSE(f.btnImprimir->Visible());
        ModalTeste::Clicar(*f.btnSelecionar);
        EXPECT_FALSE(f.pnlSelecao->Enabled());
        EXPECT_TRUE(f.btnImprimir->Visible());
        // The send button is the first column of the grid. The clicks below are made by passing
        // this column to the handler, which then works on the dataset's current row; that is why
        // each one follows a Locate.
        TColumn* botao = f.DBGrid1->Columns().Items(0);
        ASSERT_EQ(botao->FieldName(), "BtnWhatsAppEnviar");
        // Sorted by name from the title: each row keeps its own customer's reminder.
        f.DBGrid1->OnTitleClick(f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("LKCLIE01_NOME")]);
        f.QryPontuacao.First();
        EXPECT_EQ(f.QryPontuacao.FieldByName("LKCLIE01_NOME").AsString(), "ANA");
        // 000001: oldest purchase 03/10/2025, expiring 03/04/2026, 20 days away: the date is in the message.
        ASSERT_TRUE(f.QryPontuacao.Locate("CODCLIE", TValor("000001")));
        // The grid shows the number formatted, while the address checked below carries its plain
        // digits after 55.
        EXPECT_EQ(f.QryPontuacao.FieldByName("lkTelefone").AsString(), "(62) 99999 0001");
        f.DBGrid1CellClick(botao);
        // 000002: expiring 20/04/2026, 37 days away: no date.
        ASSERT_TRUE(f.QryPontuacao.Locate("CODCLIE", TValor("000002")));
        f.DBGrid1CellClick(botao);
        // No phone: the click does nothing; the routine itself says why.
        ASSERT_TRUE(f.QryPontuacao.Locate("CODCLIE", TValor("000005")));
        f.DBGrid1CellClick(botao);
        EXPECT_TRUE(gravador.Caixas().empty());
        // Called directly, the routine returns false and shows the reason, whereas the same row
        // clicked in the grid stayed silent.
        EXPECT_FALSE(f.EnviarWhatsApp());
        EXPECT_EQ(gravador.Ultima().texto, kPontuacaoSemTelefone);
        EXPECT_TRUE(f.DBGrid1->Enabled());
        ModalTeste::Clicar(*f.btnCancelar);
        EXPECT_TRUE(f.pnlSelecao->Enabled());
        f.ModalResult(mrCancel);
    });
    tela->ShowModal();
    // The handler is registered for the whole process, so it is removed while navegador still
    // exists.
    QDesktopServices::unsetUrlHandler("https");
    // The expected text is percent-encoded UTF-8: %0D%0A is the line break, and the & of the trade
    // name has to appear as %26, or it would end the text parameter.
    const std::string inicio = "Parab%C3%A9ns%2C%20A%20LOJA%20A%C3%87%C3%83O%20%26%20CIA%20informa%20que%0D%0Avoc%C3%AA"
                               "%20possui%20R%24%2060%2C00%20em%20b%C3%B4nus%2C%0D%0Avenha%20aproveitar%2C%20";
    // Three rows were clicked but two addresses are expected, as the row without a phone opens
    // none. ASSERT stops the test before the list is indexed.
    ASSERT_EQ(navegador.abertos.size(), 2);
    EXPECT_EQ(navegador.abertos[0].toStdString(),
              "https://web.whatsapp.com/send?phone=5562999990001&text=" + inicio +
                  "seu%20b%C3%B4nus%20%C3%A9%20valido%20at%C3%A9%2003%2F04%2F2026%21");
    EXPECT_EQ(navegador.abertos[1].toStdString(),
              "https://web.whatsapp.com/send?phone=5562999990002&text=" + inicio +
                  "antes%20que%20seu%20b%C3%B4nus%20perca%20a%20validade%21");
    // Without a trade name the sender part is empty.
    TPontuacaoLinha l;
    l.VlBonus = M("30");
    // 30 days after the business date of 14/03/2026 the message still names the date; the 37 days
    // of customer 000002 were too many.
    l.DtaExpira = EncodeDate(2026, 4, 13);
    EXPECT_EQ(Pontuacao_Mensagem(l, "", shell::vDataHoje),
              "Parabéns, \r\nvocê possui R$ 30,00 em bônus,\r\nvenha aproveitar, seu bônus é valido até 13/04/2026!");
}

TEST_F(Pontuacao, BotaoDoWhatsAppAtivoSoNasLinhasComTelefone)
{
    Clientes();
    std::unique_ptr<core::TBibliotecaImagens> imagens;
    // An image library is created only if none exists, and imagens owns it, so the cleanup after
    // the form closes applies to this one alone.
    if (!core::BibliotecaImagens) {
        imagens.reset(NovoForm<core::TBibliotecaImagens>(nullptr));
        core::BibliotecaImagens = imagens.get();
    }
    const QImage ativo = core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::WhatsApp)->Imagem();
    const QImage inativo = core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::WhatsAppInativo)->Imagem();
    // A point where both pictures are opaque and differ.
    QPoint ponto(-1, -1);
    // Scans row by row and stops at the first match, since both loops end once x is no longer
    // negative. Both pixels have to be opaque, or the cell's background would mix into the colour
    // read from the grid.
    for (int y = 0; y < std::min(ativo.height(), inativo.height()) && ponto.x() < 0; ++y)
        for (int x = 0; x < std::min(ativo.width(), inativo.width()) && ponto.x() < 0; ++x)
            if (ativo.pixelColor(x, y).alpha() == 255 && inativo.pixelColor(x, y).alpha() == 255 &&
                ativo.pixelColor(x, y).rgb() != inativo.pixelColor(x, y).rgb())
                ponto = QPoint(x, y);
    // Without such a point the two pictures couldn't be told apart and the comparison would prove
    // nothing.
    ASSERT_GE(ponto.x(), 0);
    std::unique_ptr<TFrmSelVendas_Pontuacao> tela(NovoForm<TFrmSelVendas_Pontuacao>(nullptr));
    std::vector<std::pair<std::string, QRgb>> botoes;
    ModalTeste::Registrar<TFrmSelVendas_Pontuacao>([&](TFrmSelVendas_Pontuacao& f) {
        ModalTeste::Clicar(*f.btnSelecionar);
        // Sorted by name from the title: each row's picture follows its own customer.
        f.DBGrid1->OnTitleClick(f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("LKCLIE01_NOME")]);
        // The second click on the same title reverses the order, giving EVA, CAIO, BIA, ANA. DITO
        // is absent because he is inactive and the selection was left as it opens.
        f.DBGrid1->OnTitleClick(f.DBGrid1->Columns()[f.DBGrid1->Columns().IndexOf("LKCLIE01_NOME")]);
        const QImage grade = f.DBGrid1->Widget()->grab().toImage();
        const int codigo = f.DBGrid1->Columns().IndexOf("CODCLIE");
        for (int row = 0; row < f.DBGrid1->RowCount(); ++row) {
            // ponto is relative to the picture, so the cell's corner plus 1 across and 2 down
            // turns it into a point of the grabbed grid. These offsets have to follow any change
            // in where the grid draws the picture.
            const TRect r = f.DBGrid1->CellRect(0, row);
            botoes.emplace_back(f.DBGrid1->Celula(row, codigo),
                                grade.pixelColor(r.Left + 1 + ponto.x(), r.Top + 2 + ponto.y()).rgb());
        }
        f.ModalResult(mrCancel);
    });
    tela->ShowModal();
    // The global pointer is cleared before imagens goes out of scope and deletes the library.
    if (imagens)
        core::BibliotecaImagens = nullptr;
    const QRgb a = ativo.pixelColor(ponto).rgb(), i = inativo.pixelColor(ponto).rgb();
    const std::vector<std::pair<std::string, QRgb>> esperados{
        {"000005", i}, {"000003", a}, {"000002", a}, {"000001", a}};  // EVA has no phone
    EXPECT_EQ(botoes, esperados);
}

TEST_F(Pontuacao, SelecaoRecusadaSemDadosERelatorioEmPdf)
{
    shell::vNomeUsr = "JOÃO";
    std::unique_ptr<TFrmSelVendas_Pontuacao> tela(NovoForm<TFrmSelVendas_Pontuacao>(nullptr));
    const std::string arquivo = Temporaria() + "/pontuacao.pdf";
    ModalTeste::Registrar<TFrmSelVendas_Pontuacao>([&](TFrmSelVendas_Pontuacao& f) {
        // Inativos starts unchecked, so clearing this box leaves no status selected.
        f.cbAtivos->Checked(false);
        ModalTeste::Clicar(*f.btnSelecionar);
        EXPECT_EQ(gravador.Ultima().texto, "É necessario marcar 'Ativos' ou 'Inativos'!");
        EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
        EXPECT_TRUE(f.cbAtivos->Focused());
        f.cbAtivos->Checked(true);
        ModalTeste::Clicar(*f.btnSelecionar);  // nothing yet
        EXPECT_EQ(gravador.Ultima().texto, kPontuacaoSemDados);
        EXPECT_TRUE(f.btnSelecionar->Visible());
        // The customers are inserted only now, because the selection just before had to find an
        // empty database.
        Clientes();
        f.cbInativos->Checked(true);
        f.rbComBonus->Checked(true);
        ModalTeste::Clicar(*f.btnSelecionar);
        // The preview opens modally inside the click on btnImprimir, so its action is registered
        // first. It exports the report while the preview is open and then closes it.
        ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& p) {
            f.QuickRep1->ExportToPDF(arquivo);
            p.btnFechar->Click();
        });
        ModalTeste::Clicar(*f.btnImprimir);
        EXPECT_TRUE(f.btnImprimir->Enabled());
        f.ModalResult(mrCancel);
    });
    tela->ShowModal();
    const LeitorPdf pdf(arquivo);
    ASSERT_TRUE(pdf.Valido());
    const std::string texto = pdf.Texto();
    // The totals cover the four customers with a bonus: 4499.99 + 4499.9999 + 4500 + 1500 prints
    // as 14.999,99, and 60 + 60 + 90 + 30 makes 240,00. EVA has none and stays out.
    for (const char* esperado :
         {"Relatório de pontuação de cliente", "Venda min. por bonus: 1.500,00 Valor por bonus: 30,00 - [Ativos/Inativos] - com bonus",
          "Operador: JOÃO", "Cliente", "Expira", "Q.Bonus", "DITO O'BRIEN", "(62) 99999 0003", "4.500,00", "Total geral:", "14.999,99",
          "240,00"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

} // namespace uFrmSelVendas_Pontuacao_teste
