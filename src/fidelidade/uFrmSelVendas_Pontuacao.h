// uFrmSelVendas_Pontuacao.h - the points report "Relatório de pontuação de cliente" and the plain class behind it:
// per customer the loyalty balance of the window, the bonuses it is worth, their expiry, the WhatsApp reminder
// and the printed list.
#pragma once
#include "cadastros/FiltroLojaCfop.h"
#include "core/bibliotecaDB.h"
#include "fidelidade/uFidelidadeResgate.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace fidelidade {

enum class TPontuacaoBonus { Todos, ComBonus, SemBonus };

struct TPontuacaoFiltro {
    bool Ativos = true, Inativos = true;
    TPontuacaoBonus Bonus = TPontuacaoBonus::Todos;
    std::vector<std::string> Lojas;  // the stores chosen (CLIE01.CONTACLI); empty: all
};

// One customer of the report (a row of QryPontuacao).
struct TPontuacaoLinha {
    std::string CodClie, Nome, Loja, Telefone, Telefone2, Telefone3;
    TDateTime Data = 0;  // the oldest counting purchase
    Currency VlDevi, DeviReal, Diferenca;
    int QtBonus = 0;
    Currency VlBonus;
    TDateTime DtaExpira = 0;
};

inline constexpr const char* kPontuacaoSemDados = "Não foi encontrado informações para essa seleção!";
inline constexpr const char* kPontuacaoSemTelefone =
    "Não foi colocado um telefone celular válido para ser possível enviar a mensagem!";
inline constexpr const char* kPontuacaoDica = "Enviar mensagem pelo WhatsApp";

// "É necessario marcar 'Ativos' ou 'Inativos'!" when neither status is ticked; else empty.
std::string Pontuacao_StatusRecusado(const TPontuacaoFiltro& pFiltro, const std::string& pAtivos,
                                     const std::string& pInativos);
// The statement of the report, every value bound.
std::string Pontuacao_Sql(const TPontuacaoFiltro& pFiltro, const TFidelidadePrograma& pPrograma, TDateTime pHoje,
                          core::TSqlParametros& pParametros);
// The reminder's text (pFantasia: the trade name, empty for none).
std::string Pontuacao_Mensagem(const TPontuacaoLinha& pLinha, const std::string& pFantasia, TDateTime pHoje);
// The report's filter line.
std::string Pontuacao_LinhaFiltro(const TPontuacaoFiltro& pFiltro, const TFidelidadePrograma& pPrograma);

class TPontuacaoClientes {
public:
    explicit TPontuacaoClientes(TIBCConnection& pBanco) : m_banco(pBanco) {}
    // The customers of the filter, the largest balance first; false when the statement failed (shown).
    bool Listar(const TPontuacaoFiltro& pFiltro, const TFidelidadePrograma& pPrograma, TDateTime pHoje,
                std::vector<TPontuacaoLinha>& pLinhas);

private:
    TIBCConnection& m_banco;
};

class TFrmSelVendas_Pontuacao : public TForm {
public:
    explicit TFrmSelVendas_Pontuacao(TComponent* AOwner);
    ~TFrmSelVendas_Pontuacao() override;

    TPanel* pnlSelecao;
    TCheckBox* cbAtivos;
    TCheckBox* cbInativos;
    TGroupBox* gbPontuacao;
    TRadioButton* rbComBonus;
    TRadioButton* rbSemBonus;
    TGroupBox* gbLoja;
    TLabel *LblLoja, *lbllojas, *lblestoque;
    TSpeedButton *btnFiltroLoja, *btnFiltroLojaApagar;
    TLabel* lblVndPorBonus;
    TEdit* edVndPorBonus;
    TLabel* lblVlPorBonus;
    TEdit* edVlPorBonus;
    TPanel* pnlBotoes;
    TBitBtn *btnSelecionar, *btnImprimir, *btnCancelar, *btnSair;
    TDBGrid* DBGrid1;
    TClientDataSet QryPontuacao;

    cadastros::TFiltroLojaCfop vFiltros;
    TFidelidadePrograma vPrograma;
    std::vector<TPontuacaoLinha> vLinhas;

    // The report.
    TQuickRep* QuickRep1;
    TQRLabel *QRLblDadosFiliais, *QRLblFolha, *QRLblData, *QRLblHora, *QRLblTitulo, *QRLblFiltro, *QRLblOperador;
    TQRLabel *QRTotPontos, *QRTotQtBonus, *QRTotVlBonus;

    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnSelecionarClick(TObject* Sender);
    void btnImprimirClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnSairClick(TObject* Sender);
    void DBGrid1CellClick(TColumn* Column);
    // The button column shows the WhatsApp picture, the inactive one on rows without a phone.
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);

    TPontuacaoFiltro Filtro() const;
    // The reminder of the current row; false when it was not sent.
    bool EnviarWhatsApp();

private:
    void Selecao(bool pEditavel);
    void CriarRelatorio();
    // The customer's first phone on a row of the grid (in the grid's order).
    std::string TelefoneDaLinha(int pLinha) const;
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TFrmSelVendas_Pontuacao* FrmSelVendas_Pontuacao;

} // namespace fidelidade
