// uFrmVendasAmbiente.h - "Selecionar Ambiente": the room of an order item, typed or picked from the caller's list
// of rooms; in a restaurant store that does not separate by rooms, "Selecionar Observação": a free observation.
#pragma once
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace vendas {

// Room mode: the parameter Venda_SepararEmAmbientes is on or the store is no restaurant.
bool VendasAmbiente_ModoAmbiente();
// The text confirmed (trimmed); false with the message when room mode refuses it empty.
bool VendasAmbiente_Conferir(bool pModoAmbiente, std::string& pTexto, std::string& pMensagem);

class TFrmVendasAmbiente : public TForm {
public:
    explicit TFrmVendasAmbiente(TComponent* AOwner);
    ~TFrmVendasAmbiente() override;

    // The rooms: the caller's table with the field Descricao; nullptr lets it go.
    void Ambientes(TDataSet* pCdsAmbiente);

    std::string vAmbiente;

    TPanel* pnlEdit;
    TLabel* LblAmbiente;
    TEdit* EdtAmbiente;
    TDBGrid* DbGridAmbiente;
    TPanel* Panel3;
    TLabel* Label1;
    TPanel* pnlBotoes;
    TBitBtn* btnOK;
    TBitBtn* btnCancelar;

    void FormShow(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void EdtAmbienteKeyPress(TObject* Sender, Char& Key);
    void DbGridAmbienteDblClick(TObject* Sender);
    void DbGridAmbienteKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
    TDataSet* m_ambientes = nullptr;
    std::unique_ptr<TDataSetModel> m_modelo;
    bool m_modoAmbiente = true;
};

extern TFrmVendasAmbiente* FrmVendasAmbiente;

// OK: pResultado the text chosen or typed, pOk true; otherwise pResultado = pAmbiente and pOk false.
void FrmVendasAmbiente_Abrir(TForm* pChamadoPeloForm, TClientDataSet& pCdsAmbiente, const std::string& pAmbiente,
                             std::string& pResultado, bool& pOk);
// Adds the room to the table unless one of that description is there; the table stays ordered by Descricao.
void FrmVendasAmbiente_Adicionar(TClientDataSet& pCdsAmbiente, const std::string& pDescricao);

} // namespace vendas
