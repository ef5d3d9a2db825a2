#pragma once
// TnUtilSalario: the next free salary sequence of every affected group,
// asked once by the writers that add salary history rows in bulk. Each
// argument is an interval text of codes ("1", "1-5,7"; empty: all) on the
// column of the same meaning. The list belongs to the caller and holds the
// existing groups only: a group missing from it has no row yet.
#include <memory>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

class TnUtilSalario {
 public:
  TnUtilSalario() = delete;

  // FUNCSALARIO: CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQUENCIAL
  // (greatest SEQ + 1), indexed on the three group columns.
  static std::unique_ptr<fw::TnClientDataSet> ListaProximaSeq(std::string_view AParamCodigoEmpresa,
                                                          std::string_view AParamCodigoFuncContr);
  // FUNCSALARIOPROF, grouped also on CODIGOPROFTIPOAULA; SEQUENCIAL from
  // SEQFUNCSALARIO.
  static std::unique_ptr<fw::TnClientDataSet> ListaProximaSeqProf(std::string_view AParamCodigoEmpresa,
                                                              std::string_view AParamCodigoFuncContr);
  // REAJUSTESALCONF, grouped on CODIGOREAJUSTESALCONF, CODIGOEMPRESA,
  // CODIGOFUNCCONTR; SEQUENCIAL from SEQFUNCSALARIO; no index.
  static std::unique_ptr<fw::TnClientDataSet> ListaProximaSeqReajusteSalConf(std::string_view ACodigoReajusteSalconf,
                                                                         std::string_view ACodigoEmpresa,
                                                                         std::string_view ACodigoFunccontr);
};

}  // namespace corvane
