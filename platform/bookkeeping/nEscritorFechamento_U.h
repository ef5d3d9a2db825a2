#pragma once
// Writer of the closing of a competence's periodic events: S-1299 (layout
// S-1.3 evtFechaEvPer) from its key row in ESOCIALDADOSS1299. Each infoFech
// flag says whether the company recorded, for the period, transactions of
// the events it names that still take effect. It registers with
// TnRegistroEscritoresEvento when the library loads.
#include <string>

#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS1299(const TnPedidoEvento& pedido);

// The S-1299 flags of the period, as they go in infoFech.
struct TnFlagsFechamento {
  bool remuneracao = false;   // evtRemun: S-1200, S-1202, S-1207, S-2299, S-2399
  bool pagamentos = false;    // evtPgtos: S-1210
  bool comercializacao = false;  // evtComProd: S-1260
  bool avulsos = false;       // evtContratAvNP: S-1270
  bool complementares = false;  // evtInfoComplPer: S-1280
};
// The flags of the company's competence (its month) under the indicator:
// the monthly-only events (S-1210, S-1260, S-1270 and the terminations,
// by their dismissal date) count for the monthly period alone.
TnFlagsFechamento LerFlagsFechamento(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet, int indApuracao);

// indExcApur1250 goes out only when the key row asks it and the layout
// still takes it: a monthly period before 07/2021.
bool EnviaExclusaoApuracaoS1250(bool pedida, fw::TnData compet, int indApuracao);
// transDCTFWeb goes out when the key row asks it or the layout requires it:
// from 10/2021 on for the tax classification 04.
bool EnviaTransmissaoDCTFWeb(bool pedida, fw::TnData compet, int classifTrib);

}  // namespace bookkeeping
