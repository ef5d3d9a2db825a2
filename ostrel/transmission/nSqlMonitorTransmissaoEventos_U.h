#pragma once
// The statements by which a step asked for every company (company 0) picks
// the companies that have work for it: each lists ECFG.CODIGOEMPRESA of the
// companies whose configuration row in force (the greatest DATAINICIAL)
// meets the step's condition, in company order.
#include <string>

namespace ostrel {

class TnSqlMonitorTransmissaoEventos {
 public:
  static std::string PegarSqlGeracaoTransacaoPreDados();
  static std::string PegarSqlGeracaoTransacaoAutomatico(int tipoCon);
  static std::string PegarSqlAgendarTransacoesSobDemanda();
  static std::string PegarSqlGeracaoXMLEvento();
  static std::string PegarSqlEnvioLoteEvento();
  static std::string PegarSqlConsultarLoteEvento();
};

}  // namespace ostrel
