#pragma once
// The termination module's small services: what kind of complementary
// termination the row is and when it is paid, the collective agreement of
// the termination's month, the vacation receipts around the notice and the
// payment date of an agreement's period. The checks before a save, the
// save's effects and the calculation call them.
//
// Reads the termination module's row (kind, dates, agreement), the contract's
// terminations as the module's clone holds them, RECIBOFERIAS, SINDDISSIDIO,
// PERIODOCALCULO and the FGTS debts; answers yes/no and dates, writes nothing.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nRuvDMRescisao_U.h"

namespace corvane {

class TnServicosRescisao {
 public:
  explicit TnServicosRescisao(TnRuvDMRescisao& modulo) : modulo_(modulo) {}
  using TnValoresRescisao = TnRuvDMRescisao::TnValoresRescisao;

  // The payment date of the company's collective-agreement period (type 7)
  // of the row's CODIGOSINDDISSIDIOEMP; the zero date when none.
  fw::TnData PegarDataPgtoDissidio();

  bool TemDissidioNoMesDaRescisao();
  bool ExisteComplementarComissaoNoMes();
  bool ExisteReciboAposAviso();
  bool ExisteReciboFaltas(int empresa, int contrato, fw::TnData inicioPeriodo);
  bool EhComplementarOutrasVerbas() const;
  bool EhComplementarDissidio() const;
  bool PagamentoNoMesDaRescisao() const;
  bool EhComplDissidioWizard() const;
  bool EhInclusaoComplDissidio() const;

 private:
  TnRuvDMRescisao& modulo_;
};

}  // namespace corvane
