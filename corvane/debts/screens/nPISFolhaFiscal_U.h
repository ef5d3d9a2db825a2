#pragma once
// The PIS figures of the payroll handed to the fiscal module after a PIS run:
// per company, establishment and month, the payroll total, the part excluded
// from the PIS base, the base, the rate and the PIS value, written into the
// fiscal module's PIS-on-payroll table of the company's tax regime. Rows the
// fiscal module already assessed, and rows typed in the fiscal module, are
// never touched; the person is told through the run's warnings list.
#include <optional>
#include <set>
#include <map>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnAviso;
class TnDMConexao;
}  // namespace fw

namespace corvane {

namespace pisfiscal {
inline constexpr const char* kProgresso = "Geração do PIS/PASEP para o Fiscal";
inline constexpr const char* kTitulo = "Geração PIS\\Folha para o Fiscal";
inline constexpr const char* kMsgSucesso =
    "Informações do PIS/PASEP sobre a Folha de Pagamento para o Fiscal foram geradas com Sucesso.";
// The pay items of the payroll total.
inline constexpr const char* kEventosTotalFolha = "5021, 5022";
inline constexpr int kOrigemFolha = 1;
}  // namespace pisfiscal

// A regime's table, its label in the messages and the fiscal module's
// assessment code that closes it.
struct TnRegimePISFiscal {
  const char* tabela;
  const char* rotulo;
  int apuracao;
};

// The company's regime in the month of `mes`, tested in order: presumed
// profit, real profit, the EFD Contribuições option. None: nothing to hand over.
std::optional<TnRegimePISFiscal> RegimePISFiscal(fw::TnDMConexao& conexao, int empresa, fw::TnData mes);

// The establishments with a fiscal configuration (CFGESTABFIS), per company,
// each company read once.
class TnEstabsFiscais {
 public:
  explicit TnEstabsFiscais(fw::TnDMConexao& conexao) : conexao_(conexao) {}
  bool Configurado(int empresa, int estab);

 private:
  fw::TnDMConexao& conexao_;
  std::map<int, std::set<int>> estabs_;
};

// The hand-over of the months from `inicial` to `final_` for the companies
// of the interval text `empresas`, in transaction 1 (committed at the end,
// also when the step fails). Each month is read and written from its first day.
void GerarPISFolhaFiscal(fw::TnDMConexao& conexao, fw::TnData inicial, fw::TnData final_, const std::string& empresas,
                         fw::TnAviso& avisos);

}  // namespace corvane
