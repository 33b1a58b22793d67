// uFrmVendasCupomPresente.h - the gift receipt "Cupom presente": the cashier chooses which items of a sale, and how
// many units of each, get a gift ticket; one ticket per unit shows the order, customer, seller and product, a line
// for the manager's signature and no prices.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace vendas {

// What one ticket says.
struct TCupomPresenteTicket {
    std::string Pedido, ClienteCodigo, ClienteNome, Vend01Codigo, Vend01Nome, Codigo, Descricao;
    TDateTime Data = 0;   // the business date
    TDateTime Agora = 0;  // the moment printed
};
// The lines of one ticket at the width pLargura; a ticket after the first of a printing begins with an empty line.
std::vector<std::string> CupomPresente_Linhas(TForm* pForm, const TCupomPresenteTicket& pTicket, int pLargura,
                                              bool pPrimeiro);

class TFrmVendasCupomPresente : public TForm {
public:
    explicit TFrmVendasCupomPresente(TComponent* AOwner);
    ~TFrmVendasCupomPresente() override;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes, *pnlTopo, *pnlGrade, *pnlTotais;
    TLabel *lblPnlCaption, *lblTitulo, *lblSomaQtdade, *lblSomaQtPresente;
    TSpeedButton* btnClose;
    TButton *btnMovi01OK, *btnCancelar;
    TCheckBox* cbMarcarTodas;
    TDBGrid* DBGrid2;
    TClientDataSet cdsMovi01;

    double vSomaQtdade = 0, vSomaQtPresente = 0;
    int vHeightMax = 0, vWidthMax = 0;

    void ListIni();
    // pCodigo: product code of 5 and grade of 3. A quantity of 0 or less is left out.
    void ListAdd(const std::string& pCodigo, const std::string& pProd01_Descr, const std::string& pProd01_Refe,
                 double pQtdade);
    void ListDesmarcar();
    int ListSeleciona(TForm* pChamadoPeloForm);
    // True when there was nothing to print or every ticket printed; false at the first print that failed.
    bool Imprimir(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pClienteCodigo,
                  const std::string& pClienteNome, const std::string& pVend01Codigo, const std::string& pVend01Nome);

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void cdsMovi01BeforePost(TDataSet& DataSet);
    void cdsMovi01CalcFields();
    void cbMarcarTodasClick(TObject* Sender);
    void DBGrid2DblClick(TObject* Sender);
    void GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnMovi01OKClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

private:
    void Totais_Mostrar();
    void Linha_Definir(bool pMarcar);
    bool m_marcando = false;
    std::unique_ptr<TDataSetModel> m_modelo;
};

} // namespace vendas
