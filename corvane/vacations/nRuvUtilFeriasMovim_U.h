#pragma once
// Which pay items a movement typed for a vacation receipt may carry
// (FERIASMOVIM). A vacation paid in several receipts pays its items in the
// first; a later receipt with a percentage of its own (a parcel of the
// payment) takes any item, while a later receipt without one only pays the
// one third or its difference:
//   - the first receipt (sequence 1 or less): any pay item;
//   - a later receipt whose PERCENTUALRECIBOFERIAS is above 0: any pay item;
//   - a later receipt at percentage 0: the items of the four one-third
//     structure codes (kEstruturasUmTerco), or an item whose structure
//     code contains kEstruturaDiferencaUmTerco;
//   - anything else is refused.
// The helper lives for one check: created with the row's key and pay item,
// asked VerificarEhPossivelAlterarEvento, and freed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

using TArrayOfString = std::vector<std::string>;

inline constexpr const char* kEstruturaUmTercoFerias = "03.01.50.01";
inline constexpr const char* kEstruturaUmTercoAbono = "03.02.50.01";
inline constexpr const char* kEstruturaUmTercoAdiantamento = "97.02.02";
inline constexpr const char* kEstruturaUmTercoDesconto = "97.02.10";
inline constexpr const char* kEstruturaDiferencaUmTerco = "03.01.50.02";

// The four structure codes a later receipt at percentage 0 may carry.
const TArrayOfString& EstruturasUmTerco();

class TnRuvUtilFeriasMovim {
 public:
  // With a company code above 0 the helper reads the pay items' structure
  // codes and the receipt's percentage (0 when the receipt has none).
  TnRuvUtilFeriasMovim(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoEvento, std::int16_t ASeqReciboFerias,
                       fw::TnData ADataInicialFerias, fw::TnData ADataInicial);
  ~TnRuvUtilFeriasMovim();
  TnRuvUtilFeriasMovim(const TnRuvUtilFeriasMovim&) = delete;
  TnRuvUtilFeriasMovim& operator=(const TnRuvUtilFeriasMovim&) = delete;

  // True when the entry is allowed (the rule above).
  bool VerificarEhPossivelAlterarEvento();
  // The pay item's structure code is one of EstruturaLista.
  bool EstruturaEventoEhUmTerco() const;
  // The pay item's structure code contains kEstruturaDiferencaUmTerco.
  bool EventoDiferencaUmTerco() const;
  // A later receipt of the vacation (sequence above 1).
  bool SequenciaEhValida() const;
  // The receipt's percentage is exactly 0.
  bool ParcelamentoEhUmTerco() const;
  // The receipt's percentage is above 0.
  bool ParcelamentoFerias() const;
  // Keeps the four one-third codes whatever it is given.
  void SetEstruturaLista(const TArrayOfString& valor);

  int CodigoEmpresa() const { return codigoEmpresa_; }
  int CodigoFuncContr() const { return codigoFuncContr_; }
  int CodigoEvento() const { return codigoEvento_; }
  std::int16_t SeqReciboFerias() const { return seqReciboFerias_; }
  fw::TnData DataInicialFerias() const { return dataInicialFerias_; }
  fw::TnData DataInicial() const { return dataInicial_; }
  const fw::TnDecimal& PercReciboFerias() const { return percReciboFerias_; }
  const std::string& EstruturaEvento() const { return estruturaEvento_; }
  const TArrayOfString& EstruturaLista() const { return estruturaLista_; }

 private:
  // The pay item's structure code from the items read at creation (empty
  // when the item is not among them).
  void LerEstruturaEvento();

  int codigoEmpresa_;
  int codigoFuncContr_;
  int codigoEvento_;
  std::int16_t seqReciboFerias_;
  fw::TnData dataInicialFerias_;
  fw::TnData dataInicial_;
  fw::TnDecimal percReciboFerias_;
  std::string estruturaEvento_;
  TArrayOfString estruturaLista_;
  std::unique_ptr<fw::TnClientDataSet> eventos_;
  std::unique_ptr<fw::TnClientDataSet> recibo_;
};

}  // namespace corvane
