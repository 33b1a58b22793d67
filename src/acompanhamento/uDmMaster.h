// uDmMaster.h - the follow-up program's main data module (its own, not the sales program's): the per-order gate
// of the contingency resend and two small data-access operations.
#pragma once
#include "plataforma/dados/fd.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace acompanhamento {

class TDmMaster : public TDataModule {
public:
    explicit TDmMaster(TComponent* AOwner);
    ~TDmMaster() override;

    // The resend gate: one index is one order in the three.
    std::vector<std::string> vEnvNota_Pedido;
    std::vector<TDateTime> vEnvNota_DataHora;
    std::vector<int> vEnvNota_Qt;
    // The payment-document types (TipoDoc_Carregar).
    TClientDataSet cdsTipo_Doc;

    void DataModuleCreate(TObject* Sender);
    // Empties the gate.
    void EnvNotaIni();
    // True when the order may be sent now (the clock in force), and then the send is recorded: the first send
    // of a day at once, the next ones after 30 min, 1 h, 1 h 30, 2 h, then every 3 h.
    bool EnvNotaEnvia(const std::string& pPedido);
    // GEN_ID of the generator moved by the increment (0 reads it).
    int GeneratorValue(const std::string& NameGen, int incremento, TFDQuery& pQuery);
    // Opens sSql into the client table through the query, three attempts a second apart; the last failure goes
    // to the log. True when rows came back; never throws for a failing query.
    bool ConsultaCds(TFDQuery& pQuery, TClientDataSet& pClientDataSet, const std::string& sSql);
};

extern TDmMaster* DmMaster;

} // namespace acompanhamento
