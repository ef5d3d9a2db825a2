#pragma once
// The rows the raise's effectuation and its instalment payments read and
// keep: the instalment plan, the calculated items, the periods to calculate,
// and the keys of their lists. Amounts are exact decimals.
#include <compare>
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace corvane {

// A row of the raise's instalment plan (SINDDISSIDIOPARCELA).
struct TnMapDissidioParcela {
  int NumParcela = 0;
  fw::TnData Compet, DataLimitePgto;
  fw::TnDecimal Percentual;
  static TnMapDissidioParcela DaLinha(const fw::TnClientDataSet& ds);
};

// A calculated item (of a period, an apportionment, a teacher's class
// type, a typed entry or a termination); 0 stands for a null code.
struct TnMapCalculoConf {
  int CodigoEmpresa = 0, CodigoPerCalculo = 0, CodigoFuncContr = 0, Complementar = 0, CodigoEvento = 0,
      CodigoOutEmp = 0, CodigoProfTipoAula = 0, OrigemDado = 0, CodigoTipoCalc = 0;
  std::int64_t CodigoCentroCusto = 0;
  fw::TnDecimal BaseEvento, ReferEvento, ValorEvento;
  bool BuscarUltValorCalc = false;
  std::string CodigoEstrut;
  static TnMapCalculoConf DaLinha(const fw::TnClientDataSet& ds);
};

// A period of the raise to calculate.
struct TnMapPeriodoCalculo {
  int CODIGOEMPRESA = 0, CODIGOPERCALCULO = 0, CODIGOPERCALCCOMPL = 0, CODIGOTIPOCALC = 0, SEQ = 0,
      CODIGOTIPOCALCCOMPL = 0, TIPODCTOCOMPL = 0, TipoRegraTribCompl = 0;
  fw::TnData COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET;
  std::int64_t CodigoSindDissidioEmp = 0;
  static TnMapPeriodoCalculo DaLinha(const fw::TnClientDataSet& ds);
};

// The key of a contract's calculated instalment; lists are found by
// company, period, contract, raise and instalment (the percentage and the
// payment date travel with it).
struct TRecChaveList {
  int CodigoEmpresa = 0, codigopercalculodissidio = 0, CodigoFuncContr = 0, CodigoSindDissidioEmp = 0;
  int Numparcela = 0;
  fw::TnDecimal Percentual;
  fw::TnData Pgto;
  auto Comparavel() const {
    return std::tie(CodigoEmpresa, codigopercalculodissidio, CodigoFuncContr, CodigoSindDissidioEmp, Numparcela);
  }
  bool operator<(const TRecChaveList& o) const { return Comparavel() < o.Comparavel(); }
};

// The key of a contract's net values of an instalment (the calculation
// type is not compared).
struct TRecChaveListLiq {
  int CodigoEmpresa = 0, codigopercalculodissidio = 0, CodigoFuncContr = 0, CodigoSindDissidioEmp = 0,
      CodigoTipoCalc = 0;
  int Numparcela = 0;
  auto Comparavel() const {
    return std::tie(CodigoEmpresa, codigopercalculodissidio, CodigoFuncContr, CodigoSindDissidioEmp, Numparcela);
  }
  bool operator<(const TRecChaveListLiq& o) const { return Comparavel() < o.Comparavel(); }
};

// One item of an instalment; Percentual is its share of the contract's net value.
struct TRecValorEv {
  int SEQ = 0, CodigoPerCalculo = 0, CodigoEvento = 0, CodigoOutEmp = 0, CodigoProfTipoAula = 0,
      CodigoConvocacao = 0, SeqReciboIntermitente = 0, Complementar = 0, CodigoTipoCalc = 0;
  std::int64_t CodigoCentroCusto = 0;
  fw::TnData compet;
  fw::TnDecimal BaseEvento, ReferEvento, Valor, Percentual;
  void Limpar() { *this = {}; }
};

// The key of a provisional item the effectuation turns into an entry.
struct TRecChaveLisEv {
  int CodigoEmpresa = 0, CodigoPerCalculo = 0, CodigoFuncContr = 0, CodigoEvento = 0, CodigoOutEmp = 0;
  std::int64_t CodigoCentroCusto = 0;
  int CodigoProfTipoAula = 0;
  auto operator<=>(const TRecChaveLisEv&) const = default;
};

// Reference and value accumulated for such a key.
struct TRecValorLisEv {
  fw::TnDecimal ReferEvento, Valor;
};

}  // namespace corvane
