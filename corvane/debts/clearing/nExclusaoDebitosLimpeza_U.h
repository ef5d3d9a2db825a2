#pragma once
// The deletion a clearing (TnRuvDPLimparDebitoBase) makes of one subject's
// generated debts of its period. Reads the clearing's period, panel and
// filters (its public properties and panel texts), its debt tables by kind,
// the INSS compensation, the protocols and the calculation periods. Writes:
// the absorbed debts released, the undue credits released and deleted, the
// income-statement lines unlinked, the INSS compensation recomputed (through
// the company GPS generator), the protocol items cancelled (after the
// person's answer), the union guides unlinked and the debts deleted last,
// after every unlinking step; answers how many debts went. A subject whose
// debts hang on protocols the person kept is left as it was (the clearing's
// rTemProtocolo result says so). Runs inside the clearing's transaction 1.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvDPLimparDebitoBase;

// A protocol item to cancel: company, establishment, protocol, item, tax, variation.
using TKeyProtocolo = std::tuple<int, int, std::int64_t, int, int, int>;
// A protocol line already reported: company, establishment, protocol, tax, variation, debt.
using TKeyProtocoloMsg = std::tuple<int, int, std::int64_t, int, int, std::int64_t>;

class TnExclusaoDebitosLimpeza {
 public:
  explicit TnExclusaoDebitosLimpeza(TnRuvDPLimparDebitoBase& limpeza);
  ~TnExclusaoDebitosLimpeza();

  // Deletes the subject's generated debts of the period with everything
  // hanging on them; the number of debts deleted.
  int Deletar(int empresa, int estab, int funcContr, int terc);

 private:
  struct TnDebito;
  // The compensation codes released by the GPS debts of the current subject,
  // ";"-joined.
  std::string PegarListaSeqComp() const;
  std::string SQLSelecaoDebitos(int tipo, int empresa, int estab, int funcContr, int terc, fw::TnParametros& valores);
  bool VerificarProtocolos(const std::vector<TnDebito>& debitos, int empresa, int estab);
  void LiberarAbsorvidos(int tipo, const TnDebito& d, int empresa, int estab, int funcContr, int terc);
  void LiberarCreditosIndevidos(int tipo, const TnDebito& d, int empresa, int estab, int funcContr, int terc);
  void LiberarCompensacao(const TnDebito& d, int empresa, int estab);
  fw::TnData PegarCompetenciaCompensacao(fw::TnData lancto, int empresa, int periodo, int tipoGPS);
  void DesvincularInformeRendimento(int empresa, std::int64_t chave);
  void ExcluirCreditosIndevidos(int tipo, int empresa, int estab, int funcContr, int terc);
  void RecalcularCompensacoes(int empresa, int estab);
  void CancelarProtocolos();

  TnRuvDPLimparDebitoBase& l_;
  // Working state of one Deletar.
  std::vector<int> listaSeqComp_;
  std::vector<int> listaSeqCompSujeito_;
  std::map<TKeyProtocolo, bool> listaProtocolo_;
  std::map<TKeyProtocoloMsg, int> listaProtocoloMsg_;
  std::unique_ptr<fw::TnClientDataSet> curPeriodoCalculo_;
};

}  // namespace corvane
