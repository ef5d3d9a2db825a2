#pragma once
// The statements of the guide list's building: the configuration it runs on
// and the insert of one list row. Every value is bound:
//
//   GetSqlConfiguracao(): the configuration :CODIGOCONFIGGUIAAUTOMATIZADA
//     (families, EFD-Reinf switch, days, companies, rounding, publication).
//   GetSqlInsertListaGuiaAutomatizada(): one row of LISTAGUIAAUTOMATIZADA from
//     :COMPET, :CODIGOEMPRESA, :TIPOGUIA, :TIPOAPURACAO, :PROCESSAREINF,
//     :DIAINICIOCONSULTA, :ARREDONDAMENTO, :ENVIOAUTOVANTA, :TIPOENVIOVANTA,
//     :CODIGOCONFIGORIGEM, :STATUS, :DATAHORAOBSERVACAO, :OBSERVACAO and
//     :ETAPAENVIO, in that order; VALORGUIA 0 and SEQ 1 are the statement's.
#include <string>

namespace corvane {

class TnRuvSqlExecucaoGuiaAutomatizada {
 public:
  static std::string GetSqlConfiguracao();
  static std::string GetSqlInsertListaGuiaAutomatizada();
};

}  // namespace corvane
