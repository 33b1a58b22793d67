// uFrmSelVendas_Pontuacao.cpp
#include "fidelidade/uFrmSelVendas_Pontuacao.h"
#include "cadastros/uBuscaEmpresa.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaCsv.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaRelatorios.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cstdio>

namespace fidelidade {

// Lists customers whose DEVI_REAL is below VL_DEVI, turns each one's summed difference into a
// count and value of bonuses, and offers the result as grid, report and WhatsApp message. Free
// functions build the query and texts, TPontuacaoClientes runs the query and derives the bonus
// fields, and the form keeps the rows in vLinhas and copies them to QryPontuacao. The field Linha
// links a record to its index in vLinhas. FormShow must load vPrograma before a search, and
// Selecao switches between open filters and a shown list.
TFrmSelVendas_Pontuacao* FrmSelVendas_Pontuacao = nullptr;

// ---- the rules

std::string Pontuacao_StatusRecusado(const TPontuacaoFiltro& pFiltro, const std::string& pAtivos,
                                     const std::string& pInativos)
{
    // One ticked status is enough, and an empty result means the filter is accepted. The captions
    // are passed in so that the message names the boxes as the screen shows them.
    if (pFiltro.Ativos || pFiltro.Inativos)
        return "";
    return "É necessario marcar '" + pAtivos + "' ou '" + pInativos + "'!";
}

// Builds an inner select with one row per open RECE01 entry and an outer one that sums them per
// customer. pParametros is emptied first and then holds the values for the returned text, so the
// two must be used together.
std::string Pontuacao_Sql(const TPontuacaoFiltro& pFiltro, const TFidelidadePrograma& pPrograma, TDateTime pHoje,
                          core::TSqlParametros& pParametros)
{
    pParametros.clear();
    // A null amount counts as 0: VL_DEVI 100.00 with a null DEVI_REAL leaves a difference of
    // 100.00, while 100.00 against 100.00 drops out. The joins are inner, so an entry without an
    // order of TIPO '1' or without its customer is not counted.
    std::string dentro =
        "select r.CODCLIE, c.NOME, c.CONTACLI, c.TELE, c.TELE2, c.TELE3, r.DATA, coalesce(r.VL_DEVI, 0) as VL_DEVI, "
        "coalesce(r.DEVI_REAL, 0) as DEVI_REAL, coalesce(r.VL_DEVI, 0) - coalesce(r.DEVI_REAL, 0) as VL_DIFERENCA "
        "from RECE01 r inner join PEDI01 p on p.PEDIDO = r.PEDIDO and p.TIPO = '1' "
        "inner join CLIE01 c on c.CODCLIE = r.CODCLIE "
        "where coalesce(r.DEVI_REAL, 0) < coalesce(r.VL_DEVI, 0)";
    // With both statuses ticked no condition is needed. A null SIGLA meets neither comparison, so
    // such a customer appears only when no status condition is added.
    if (pFiltro.Ativos && !pFiltro.Inativos)
        dentro += "  and (c.SIGLA='A') ";
    else if (pFiltro.Inativos && !pFiltro.Ativos)
        dentro += "  and (c.SIGLA<>'A') ";
    // The stores chosen, as bound values on the customer's store.
    if (!pFiltro.Lojas.empty())
        dentro += "  and (" + cadastros::BuscaEmpresa_Condicao("c.ContaCli", pFiltro.Lojas, pParametros) + ")";
    dentro += "  and (r.data>=:INICIO) ";
    // The time is cut from the start of the window, so entries of its first day count whatever
    // their hour.
    pParametros.push_back({"INICIO", TValor::Data(core::Data_SoData(Fidelidade_InicioJanela(pPrograma, pHoje)))});
    // min(DATA) is the customer's oldest open entry in the window, from which Listar works out the
    // validity. The contact columns are grouped only because they are selected; they belong to the
    // customer.
    std::string sql = "select CODCLIE, NOME, CONTACLI, TELE, TELE2, TELE3, min(DATA) as DATA, sum(VL_DEVI) as "
                      "VL_DEVI, sum(DEVI_REAL) as DEVI_REAL, sum(VL_DIFERENCA) as T_VL_DIFERENCA from (" +
                      dentro + ") group by CODCLIE, NOME, CONTACLI, TELE, TELE2, TELE3";
    // Tests the customer's sum, not single entries: with a threshold of 100.00, entries of 60.00
    // and 50.00 make 110.00 and count as with bonus. LIMITE is bound only when its marker is in
    // the text.
    if (pFiltro.Bonus != TPontuacaoBonus::Todos) {
        sql += pFiltro.Bonus == TPontuacaoBonus::ComBonus ? " having sum(VL_DIFERENCA) >= :LIMITE"
                                                          : " having sum(VL_DIFERENCA) < :LIMITE";
        pParametros.push_back({"LIMITE", TValor(pPrograma.VlVndPorBonus)});
    }
    // Column 10 is T_VL_DIFERENCA, so the largest balance comes first. A column added before it
    // would change the sorting and also the positions Listar reads by.
    sql += " order by 10 desc, NOME";
    return sql;
}

std::string Pontuacao_Mensagem(const TPontuacaoLinha& pLinha, const std::string& pFantasia, TDateTime pHoje)
{
    // Without a trade name the whole clause is left out, and the greeting is followed directly by
    // the amount.
    const std::string f = pFantasia.empty() ? "" : "A " + pFantasia + " informa que";
    const std::string inicio =
        "Parabéns, " + f + "\r\n" + "você possui R$ " + pLinha.VlBonus.Formatar(2) + " em bônus," + "\r\n";
    // Compares whole days. A bonus that ends within 30 days, or has already ended, gets its date
    // in the text: on 1 March that covers dates up to 31 March, and 1 April gets the general
    // sentence.
    if (core::Data_SoData(pLinha.DtaExpira) <= core::Data_SoData(pHoje) + 30)
        return inicio + "venha aproveitar, seu bônus é valido até " + core::Data_Texto(pLinha.DtaExpira) + "!";
    return inicio + "venha aproveitar, antes que seu bônus perca a validade!";
}

std::string Pontuacao_LinhaFiltro(const TPontuacaoFiltro& pFiltro, const TFidelidadePrograma& pPrograma)
{
    std::string status = pFiltro.Ativos && pFiltro.Inativos ? "Ativos/Inativos" : pFiltro.Ativos ? "Ativos" : "Inativos";
    std::string t = "Venda min. por bonus: " + pPrograma.VlVndPorBonus.Formatar(2) +
                    " Valor por bonus: " + pPrograma.VlPorBonus.Formatar(2) + " - [" + status + "]";
    if (pFiltro.Bonus == TPontuacaoBonus::ComBonus)
        t += " - com bonus";
    else if (pFiltro.Bonus == TPontuacaoBonus::SemBonus)
        t += " - sem bonus";
    return t;
}

// False means the query could not be opened; true with an empty list means that nobody matched.
// Old rows are gone in both cases.
bool TPontuacaoClientes::Listar(const TPontuacaoFiltro& pFiltro, const TFidelidadePrograma& pPrograma,
                                TDateTime pHoje, std::vector<TPontuacaoLinha>& pLinhas)
{
    pLinhas.clear();
    core::TSqlParametros par;
    const std::string sql = Pontuacao_Sql(pFiltro, pPrograma, pHoje, par);
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, sql, par, true))
        return false;
    for (; !q.Eof(); q.Next()) {
        TPontuacaoLinha l;
        // Fields are read by position, in the column order of the outer select in Pontuacao_Sql;
        // change both together.
        l.CodClie = q.Fields(0).AsString();
        l.Nome = q.Fields(1).AsString();
        l.Loja = q.Fields(2).AsString();
        l.Telefone = q.Fields(3).AsString();
        l.Telefone2 = q.Fields(4).AsString();
        l.Telefone3 = q.Fields(5).AsString();
        l.Data = q.Fields(6).AsDateTime();
        l.VlDevi = q.Fields(7).AsCurrency();
        l.DeviReal = q.Fields(8).AsCurrency();
        l.Diferenca = q.Fields(9).AsCurrency();
        // The balance in the money type over the threshold, cut: as the redemption counts.
        l.QtBonus = Fidelidade_QtBonus(l.Diferenca, Currency(), pPrograma);
        // With a threshold of 100.00 and 10.00 per bonus, a balance of 250.00 gives 2 bonuses
        // worth 20.00; the remaining 50.00 earns nothing.
        l.VlBonus = pPrograma.VlPorBonus * l.QtBonus;
        // Counts from the oldest open entry, so the date is when the first part of the balance
        // expires: with 6 months, 10/01 gives 10/07. Newer entries do not push it back.
        l.DtaExpira = core::Data_SomarMeses(pPrograma.ValQtMeses, l.Data);
        pLinhas.push_back(l);
    }
    q.Close();
    return true;
}

// ---- the screen

TFrmSelVendas_Pontuacao::TFrmSelVendas_Pontuacao(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmSelVendas_Pontuacao");
    Caption("Relatório de pontuação de cliente");
    Position(poScreenCenter);
    KeyPreview(true);
    ClientWidth(980);
    ClientHeight(520);

    pnlSelecao = core::Controle_NaTela<TPanel>(this, 0, 0, 980, 90);
    pnlSelecao->Name("pnlSelecao");
    pnlSelecao->Align(alTop);
    pnlSelecao->ShowCaption(false);
    cbAtivos = core::Controle_Nomeado<TCheckBox>(pnlSelecao, "cbAtivos", 8, 10, 90, 20);
    cbAtivos->Caption("Ativos");
    cbAtivos->Checked(true);
    cbInativos = core::Controle_Nomeado<TCheckBox>(pnlSelecao, "cbInativos", 8, 34, 90, 20);
    cbInativos->Caption("Inativos");
    gbPontuacao = core::Controle_Nomeado<TGroupBox>(pnlSelecao, "gbPontuacao", 104, 4, 130, 76);
    gbPontuacao->Caption("Pontuação");
    rbComBonus = core::Controle_Nomeado<TRadioButton>(gbPontuacao, "rbComBonus", 8, 22, 110, 20);
    rbComBonus->Caption("com bonus");
    rbSemBonus = core::Controle_Nomeado<TRadioButton>(gbPontuacao, "rbSemBonus", 8, 46, 110, 20);
    rbSemBonus->Caption("sem bonus");
    std::tie(gbLoja, LblLoja, lbllojas, lblestoque, btnFiltroLoja, btnFiltroLojaApagar) =
        cadastros::FiltroLojaCfop_CaixaLoja(pnlSelecao, 242, 4);
    // vFiltros is given this form's labels, so these lines must follow the call that creates them.
    vFiltros.LblLoja = LblLoja;
    vFiltros.lbllojas = lbllojas;
    vFiltros.lblestoque = lblestoque;
    lblVndPorBonus = core::Controle_Nomeado<TLabel>(pnlSelecao, "lblVndPorBonus", 472, 6, 150, 17);
    lblVndPorBonus->Caption("Venda min. por bonus");
    edVndPorBonus = core::Controle_Caixa<TEdit>(pnlSelecao, "edVndPorBonus", 472, 24, 120, 23, true);
    lblVlPorBonus = core::Controle_Nomeado<TLabel>(pnlSelecao, "lblVlPorBonus", 600, 6, 150, 17);
    lblVlPorBonus->Caption("Valor por bonus");
    edVlPorBonus = core::Controle_Caixa<TEdit>(pnlSelecao, "edVlPorBonus", 600, 24, 120, 23, true);

    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 480, 980, 40);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    pnlBotoes->ShowCaption(false);
    btnSelecionar = core::Controle_Nomeado<TBitBtn>(pnlBotoes, "btnSelecionar", 8, 5, 110, 30);
    btnSelecionar->Caption("Selecionar");
    // Takes the same place as btnSelecionar; Selecao makes sure that only one of the two is
    // visible.
    btnImprimir = core::Controle_Nomeado<TBitBtn>(pnlBotoes, "btnImprimir", 8, 5, 110, 30);
    btnImprimir->Caption("&Imprimir");
    btnCancelar = core::Controle_Nomeado<TBitBtn>(pnlBotoes, "btnCancelar", 124, 5, 120, 30);
    btnCancelar->Caption("Cancelar/Voltar");
    btnSair = core::Controle_Nomeado<TBitBtn>(pnlBotoes, "btnSair", 862, 5, 110, 30);
    btnSair->Caption("Sair");

    DBGrid1 = new TDBGrid(this);
    DBGrid1->Parent(this);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);
    DBGrid1->Hint(kPontuacaoDica);
    QryPontuacao.Name("QryPontuacao");
    // BtnWhatsAppEnviar carries no text and exists to give the grid a column to draw and click.
    // The LKCLIE01_TELEFONE fields keep the phones as stored, the lkTelefone fields hold them
    // formatted for display, and Linha is the index into vLinhas.
    QryPontuacao.CriarComCampos({{"BtnWhatsAppEnviar", ftString, 10},
                                 {"CODCLIE", ftString, 6},
                                 {"LKCLIE01_NOME", ftString, 50},
                                 {"LKCLIE01_LOJA", ftString, 2},
                                 {"LKCLIE01_TELEFONE", ftString, 20},
                                 {"LKCLIE01_TELEFONE2", ftString, 20},
                                 {"LKCLIE01_TELEFONE3", ftString, 20},
                                 {"DATA", ftDate},
                                 {"VL_DEVI", ftCurrency},
                                 {"DEVI_REAL", ftCurrency},
                                 {"T_VL_DIFERENCA", ftCurrency},
                                 {"lkTelefone", ftString, 20},
                                 {"lkTelefone2", ftString, 20},
                                 {"lkTelefone3", ftString, 20},
                                 {"lkQt_Dos_Bonus", ftInteger},
                                 {"lkVl_Dos_Bonus", ftCurrency},
                                 {"DtaExpira", ftDate},
                                 {"Linha", ftInteger}});
    for (const char* c : {"VL_DEVI", "DEVI_REAL", "T_VL_DIFERENCA", "lkVl_Dos_Bonus"})
        QryPontuacao.FieldByName(c).DisplayFormat(",0.00");
    for (const char* c : {"DATA", "DtaExpira"})
        QryPontuacao.FieldByName(c).DisplayFormat("dd/mm/yyyy");
    // Only these fields become grid columns; the others stay in the dataset for the code to read.
    const struct {
        const char *campo, *titulo;
        int largura;
    } colunas[] = {{"BtnWhatsAppEnviar", "WhatsApp", 70}, {"LKCLIE01_LOJA", "Loja", 40},
                   {"CODCLIE", "Código", 60},             {"LKCLIE01_NOME", "Nome", 220},
                   {"DtaExpira", "Validade", 80},         {"lkTelefone", "Telefone", 110},
                   {"lkTelefone2", "Telefone 2", 110},    {"lkTelefone3", "Telefone 3", 110},
                   {"T_VL_DIFERENCA", "Pontuação", 90},   {"lkQt_Dos_Bonus", "Qt. Bonus", 70},
                   {"lkVl_Dos_Bonus", "Vl. Bonus", 90}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    m_modelo = std::make_unique<TDataSetModel>(&QryPontuacao);
    DBGrid1->Modelo(m_modelo.get());
    // Keeps the dataset on the grid's row, since EnviarWhatsApp and DBGrid1CellClick read the
    // current record.
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };

    // Has to come after CriarComCampos, because the report's detail columns are tied to fields of
    // QryPontuacao by name.
    CriarRelatorio();

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    btnSelecionar->OnClick = [this](TObject* s) { btnSelecionarClick(s); };
    btnImprimir->OnClick = [this](TObject* s) { btnImprimirClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
    btnFiltroLoja->OnClick = [this](TObject*) {
        // Drops the earlier stores first, so the selection starts from an empty list.
        vFiltros.LimparLojas();
        vFiltros.EscolherLojas(this);
    };
    btnFiltroLojaApagar->OnClick = [this](TObject*) { vFiltros.LimparLojas(); };
    DBGrid1->OnCellClick = [this](TColumn* c) { DBGrid1CellClick(c); };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, col, c, st);
    };
    // Sorting does not break the link to vLinhas, as each record carries its own index in Linha.
    DBGrid1->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid1, c); };
}

TFrmSelVendas_Pontuacao::~TFrmSelVendas_Pontuacao()
{
    // The grid belongs to the form and outlives the member m_modelo, so it is detached before the
    // model is destroyed.
    DBGrid1->Modelo(nullptr);
    // Leaves the global alone when it points to another instance.
    if (FrmSelVendas_Pontuacao == this)
        FrmSelVendas_Pontuacao = nullptr;
}

// Builds the report's bands and labels once, in the constructor. Texts that depend on the search,
// the user or the clock stay empty or partial here and are filled in at print time by BeforePrint
// and the OnPrint handlers.
void TFrmSelVendas_Pontuacao::CriarRelatorio()
{
    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->Page().Orientation = poLandscape;
    QuickRep1->DataSet(&QryPontuacao);
    auto* cabecalho = new TQRBand(QuickRep1, rbPageHeader);
    cabecalho->Parent(QuickRep1);
    cabecalho->Height(140);
    auto* detalhe = new TQRBand(QuickRep1, rbDetail);
    detalhe->Parent(QuickRep1);
    detalhe->Height(20);
    auto* resumo = new TQRBand(QuickRep1, rbSummary);
    resumo->Parent(QuickRep1);
    resumo->Height(24);

    QRLblDadosFiliais = core::QuickRep_Rotulo(QuickRep1, cabecalho, 0, 0, "", 700);
    QRLblDadosFiliais->AutoStretch(true);
    QRLblDadosFiliais->WordWrap(true);
    QRLblFolha = core::QuickRep_Rotulo(QuickRep1, cabecalho, 880, 0, "Folha: ");
    QRLblData = core::QuickRep_Rotulo(QuickRep1, cabecalho, 880, 18, "Data: ");
    QRLblHora = core::QuickRep_Rotulo(QuickRep1, cabecalho, 880, 36, "Hora: ");
    QRLblTitulo = core::QuickRep_Rotulo(QuickRep1, cabecalho, 0, 60, "");
    QRLblFiltro = core::QuickRep_Rotulo(QuickRep1, cabecalho, 0, 78, "", 1000);
    QRLblOperador = core::QuickRep_Rotulo(QuickRep1, cabecalho, 0, 96, "Operador: ");
    // Worked out while the page is printed, as it is not known when the report is built.
    QRLblFolha->OnPrint = [this](TObject*, std::string& v) { v = "Folha: " + std::to_string(QuickRep1->PageCount()); };
    QRLblData->OnPrint = [](TObject*, std::string& v) { v = "Data: " + core::Data_Texto(Now()); };
    QRLblHora->OnPrint = [](TObject*, std::string& v) {
        const THoraPartes h = DecodeTime(Now());
        char texto[16];
        // Pads each part to two digits, so 9:05:03 prints as 09:05:03.
        std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", h.hora, h.minuto, h.segundo);
        v = std::string("Hora: ") + texto;
    };
    // Each position and width serves both the title in the header and the value in the detail
    // band, which keeps them aligned. The totals below repeat 730, 834 and 908, so moving one of
    // the last three columns means moving its total too.
    const struct {
        int x, largura;
        const char *titulo, *campo;
        TAlignment alinhamento;
    } colunas[] = {{0, 300, "Cliente", "LKCLIE01_NOME", taLeftJustify},
                   {304, 110, "Telefone", "lkTelefone", taLeftJustify},
                   {418, 110, "Telefone 2", "lkTelefone2", taLeftJustify},
                   {532, 110, "Telefone 3", "lkTelefone3", taLeftJustify},
                   {646, 80, "Expira", "DtaExpira", taLeftJustify},
                   {730, 100, "Pontos", "T_VL_DIFERENCA", taRightJustify},
                   {834, 70, "Q.Bonus", "lkQt_Dos_Bonus", taRightJustify},
                   {908, 100, "Vl. Bonus", "lkVl_Dos_Bonus", taRightJustify}};
    for (const auto& c : colunas) {
        core::QuickRep_Rotulo(QuickRep1, cabecalho, c.x, 118, c.titulo, c.largura, c.alinhamento);
        core::QuickRep_Campo(QuickRep1, detalhe, &QryPontuacao, c.x, c.largura, c.campo, c.alinhamento);
    }
    core::QuickRep_Rotulo(QuickRep1, resumo, 0, 4, "Total geral:");
    QRTotPontos = core::QuickRep_Rotulo(QuickRep1, resumo, 730, 4, "", 100, taRightJustify);
    QRTotQtBonus = core::QuickRep_Rotulo(QuickRep1, resumo, 834, 4, "", 70, taRightJustify);
    QRTotVlBonus = core::QuickRep_Rotulo(QuickRep1, resumo, 908, 4, "", 100, taRightJustify);
    // Runs before each print, so the store data, title, filter and user are current. The filter is
    // read from the controls again, which still matches the list because Selecao(false) locks them
    // while printing is on offer.
    QuickRep1->BeforePrint = [this](TQuickRep*, bool&) {
        std::string dados;
        if (shell::DMMaster)
            shell::DMMaster->QuickRepCabecalho_DadosFilial(shell::vCfg_LOJA, true, dados, false);
        QRLblDadosFiliais->Caption(dados);
        QRLblTitulo->Caption(Caption());
        QRLblFiltro->Caption(Pontuacao_LinhaFiltro(Filtro(), vPrograma));
        QRLblOperador->Caption("Operador: " + shell::vNomeUsr);
        Currency pontos, valor;
        int qt = 0;
        // Totals come from vLinhas, so they do not depend on the dataset's cursor. Bonuses are
        // added as already cut per customer: two balances of 150.00 at a threshold of 100.00 give
        // 2, not the 3 that the total of 300.00 would suggest.
        for (const TPontuacaoLinha& l : vLinhas) {
            pontos += l.Diferenca;
            valor += l.VlBonus;
            qt += l.QtBonus;
        }
        QRTotPontos->Caption(pontos.Formatar(2));
        QRTotQtBonus->Caption(std::to_string(qt));
        QRTotVlBonus->Caption(valor.Formatar(2));
    };
}

void TFrmSelVendas_Pontuacao::FormShow(TObject*)
{
    // Read at every showing; the search, the report line and the two value boxes all work from
    // this copy.
    vPrograma = TFidelidadePrograma::DosParametros();
    edVndPorBonus->Text(vPrograma.VlVndPorBonus.Formatar(2));
    edVlPorBonus->Text(vPrograma.VlPorBonus.Formatar(2));
    // When this access check holds, the search is bound to the station's own store: the filter is
    // set here and both store buttons are switched off.
    if (shell::Acesso_Modulo("ResumodoDiaPorOperador")) {
        vFiltros.LojaDaEstacao(shell::vCfg_LOJA);
        LblLoja->Caption(shell::vCfg_LOJA + " Loja " + shell::vCfg_LOJA);
        btnFiltroLoja->Enabled(false);
        btnFiltroLojaApagar->Enabled(false);
    }
    Selecao(true);
}

// The one place that switches the screen's state. True opens the filters with the search button;
// false locks them and offers printing and going back, so the filters shown remain those of the
// list.
void TFrmSelVendas_Pontuacao::Selecao(bool pEditavel)
{
    pnlSelecao->Enabled(pEditavel);
    btnSelecionar->Visible(pEditavel);
    btnImprimir->Visible(!pEditavel);
    btnCancelar->Visible(!pEditavel);
}

// Takes a snapshot of the controls, used for both the search and the report's filter line.
TPontuacaoFiltro TFrmSelVendas_Pontuacao::Filtro() const
{
    TPontuacaoFiltro f;
    f.Ativos = cbAtivos->Checked();
    f.Inativos = cbInativos->Checked();
    f.Bonus = rbComBonus->Checked()   ? TPontuacaoBonus::ComBonus
              : rbSemBonus->Checked() ? TPontuacaoBonus::SemBonus
                                      : TPontuacaoBonus::Todos;
    f.Lojas = vFiltros.Lojas;
    return f;
}

// Checks the filter, runs the search and copies the rows into the grid's dataset. Only a search
// that found something switches the screen to the list.
void TFrmSelVendas_Pontuacao::btnSelecionarClick(TObject*)
{
    const TPontuacaoFiltro filtro = Filtro();
    const std::string recusa = Pontuacao_StatusRecusado(filtro, cbAtivos->Caption(), cbInativos->Caption());
    if (!recusa.empty()) {
        core::Msg_ErroForm(this, recusa, core::cCaixaPadrao);
        if (cbAtivos->CanFocus())
            cbAtivos->SetFocus();
        return;
    }
    vLinhas.clear();
    if (shell::DMMaster)
        TPontuacaoClientes(shell::DMMaster->IBServer).Listar(filtro, vPrograma, shell::vDataHoje, vLinhas);
    // Emptied even when nothing was found, so that no old record points into the new vLinhas.
    QryPontuacao.EmptyDataSet();
    for (size_t i = 0; i < vLinhas.size(); ++i) {
        const TPontuacaoLinha& l = vLinhas[i];
        QryPontuacao.Append();
        QryPontuacao.FieldByName("BtnWhatsAppEnviar").AsString("");
        QryPontuacao.FieldByName("CODCLIE").AsString(l.CodClie);
        QryPontuacao.FieldByName("LKCLIE01_NOME").AsString(l.Nome);
        QryPontuacao.FieldByName("LKCLIE01_LOJA").AsString(l.Loja);
        QryPontuacao.FieldByName("LKCLIE01_TELEFONE").AsString(l.Telefone);
        QryPontuacao.FieldByName("LKCLIE01_TELEFONE2").AsString(l.Telefone2);
        QryPontuacao.FieldByName("LKCLIE01_TELEFONE3").AsString(l.Telefone3);
        QryPontuacao.FieldByName("DATA").AsDateTime(l.Data);
        QryPontuacao.FieldByName("VL_DEVI").AsCurrency(l.VlDevi);
        QryPontuacao.FieldByName("DEVI_REAL").AsCurrency(l.DeviReal);
        QryPontuacao.FieldByName("T_VL_DIFERENCA").AsCurrency(l.Diferenca);
        QryPontuacao.FieldByName("lkTelefone").AsString(core::FormataTelefone(l.Telefone, false));
        QryPontuacao.FieldByName("lkTelefone2").AsString(core::FormataTelefone(l.Telefone2, false));
        QryPontuacao.FieldByName("lkTelefone3").AsString(core::FormataTelefone(l.Telefone3, false));
        QryPontuacao.FieldByName("lkQt_Dos_Bonus").AsInteger(l.QtBonus);
        QryPontuacao.FieldByName("lkVl_Dos_Bonus").AsCurrency(l.VlBonus);
        QryPontuacao.FieldByName("DtaExpira").AsDateTime(l.DtaExpira);
        // Must equal the row's position in vLinhas; EnviarWhatsApp uses it to find the row again
        // after the grid was sorted.
        QryPontuacao.FieldByName("Linha").AsInteger(int(i));
        QryPontuacao.Post();
    }
    QryPontuacao.First();
    // Returns with the filters still open, so the user can change them and search again.
    if (vLinhas.empty()) {
        core::Msg_ErroForm(this, kPontuacaoSemDados, core::cCaixaPadrao);
        return;
    }
    Selecao(false);
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

// Goes back to the filters without closing the form. Rows and dataset are emptied together, since
// Linha in one refers to the other.
void TFrmSelVendas_Pontuacao::btnCancelarClick(TObject*)
{
    vLinhas.clear();
    QryPontuacao.EmptyDataSet();
    Selecao(true);
    if (cbAtivos->CanFocus())
        cbAtivos->SetFocus();
}

void TFrmSelVendas_Pontuacao::btnSairClick(TObject*)
{
    ModalResult(mrCancel);
}

// Opens a conversation for the current record with its bonus message. The result is false without
// a record, with an index outside vLinhas or without a phone; otherwise it is the answer of
// WhatsApp_AbreConversa.
bool TFrmSelVendas_Pontuacao::EnviarWhatsApp()
{
    if (QryPontuacao.IsEmpty())
        return false;
    const int i = QryPontuacao.FieldByName("Linha").AsInteger();
    if (i < 0 || size_t(i) >= vLinhas.size())
        return false;
    const TPontuacaoLinha& l = vLinhas[size_t(i)];
    // Only the first phone counts; a customer with just a second or third number gets the message
    // box instead.
    if (Trim(l.Telefone).empty()) {
        core::Msg_InformacaoForm(this, kPontuacaoSemTelefone, core::cCaixaPadrao);
        return false;
    }
    // Blocks further clicks in the grid while the conversation is being opened.
    DBGrid1->Enabled(false);
    // Enables the grid again on leaving, after the return expression has run or when it throws.
    struct Volta {
        TDBGrid* g;
        ~Volta() { g->Enabled(true); }
    } volta{DBGrid1};
    return core::WhatsApp_AbreConversa(Trim(l.Telefone), Pontuacao_Mensagem(l, shell::vPar_NomeFantasia, shell::vDataHoje));
}

void TFrmSelVendas_Pontuacao::DBGrid1CellClick(TColumn* Column)
{
    // Rows without a phone show the inactive button: a click there does nothing.
    if (!Column || Column->FieldName() != "BtnWhatsAppEnviar" || QryPontuacao.IsEmpty() ||
        Trim(QryPontuacao.FieldByName("LKCLIE01_TELEFONE").AsString()).empty())
        return;
    EnviarWhatsApp();
    // A disabled control cannot keep the focus, so the grid takes it back after sending.
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

// Reads the stored phone of any row through the model without moving the dataset's cursor. The
// field is not a grid column, so it is searched by name among the model's columns; an empty text
// comes back if it is not there.
std::string TFrmSelVendas_Pontuacao::TelefoneDaLinha(int pLinha) const
{
    for (int c = 0; c < m_modelo->columnCount(); ++c)
        if (const TField* f = m_modelo->CampoDaColuna(c); f && f->FieldName() == "LKCLIE01_TELEFONE")
            return m_modelo->data(m_modelo->index(pLinha, c)).toString().toStdString();
    return "";
}

void TFrmSelVendas_Pontuacao::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int, TColumn* Column,
                                                    TGridDrawState)
{
    if (!Column || Column->FieldName() != "BtnWhatsAppEnviar" || !core::BibliotecaImagens)
        return;
    // Goes by the row being painted, not the current record; otherwise every row would show the
    // button state of the selected customer. A phone of blanks only gets the inactive image, in
    // line with the test in DBGrid1CellClick.
    core::DBGrid_DesenhaImagemEstado(DBGrid1, Rect, !Trim(TelefoneDaLinha(DBGrid1->LinhaDesenhada())).empty(),
                                     core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::WhatsApp),
                                     core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::WhatsAppInativo));
}

void TFrmSelVendas_Pontuacao::btnImprimirClick(TObject*)
{
    if (vLinhas.empty())
        return;
    // Keeps a second click from opening another preview while the modal one is up; Volta enables
    // the button again even after an exception.
    btnImprimir->Enabled(false);
    struct Volta {
        TBitBtn* b;
        ~Volta() { b->Enabled(true); }
    } volta{btnImprimir};
    // The grid may have left the cursor in the middle of the list, so it goes back to the first
    // record before the report runs.
    QryPontuacao.First();
    core::QuickRep_VisualizarModal(*QuickRep1);
}

void TFrmSelVendas_Pontuacao::FormKeyDown(TObject*, Word& Key, TShiftState Shift)
{
    // Escape closes the form in either state, unlike btnCancelar, which only returns to the
    // filters.
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
        return;
    }
    // The list only reads: no delete, no new row past the last.
    if (ActiveControl() == DBGrid1 &&
        ((Key == VK_DELETE && Shift.Contains(ssCtrl)) ||
         ((Key == VK_TAB || Key == VK_DOWN) && QryPontuacao.RecNo() >= QryPontuacao.RecordCount())))
        Key = 0;
}

} // namespace fidelidade
