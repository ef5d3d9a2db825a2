#pragma once
// The printed CATs of a period (TnruvDPCATSST): for a company, its chosen
// contracts and the CAT dates between two dates (optionally some sequences
// and accident orders), every stored work-accident communication
// (FUNCCATSST) with what the printed CAT tells: the worker, the job title
// and CBO and the workplace and establishment in force on the CAT date, the
// other company, the place's state, country and municipality, the body
// part, the injury, the issuing doctor, the receipt and send date of the
// row's processed S-2210 and the receipt of the CAT it reopens or reports
// the death for. The rows are shown in its result grid and offered as a
// file (semicolon-separated) on every face. A CAT whose contract has no job
// title or workplace in force on its date, or whose title has no CBO, is
// listed with those columns empty.
#include <string>

#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

inline constexpr const char* kClasseCATSSTImpressao = "TnruvDPCATSST";
inline constexpr const char* kGradeCATSST = "CATSST";
inline constexpr const char* kArquivoCATSST = "cat_sst.csv";

class TnruvDPCATSST : public report::TnDMPowerParamcxGrid {
 public:
  void CriarParametros() override;
  void AntesConfigurar() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

  // The statement of the rows, with the conditions of the optional
  // parameters (interval texts; std::invalid_argument for a malformed one).
  static std::string TextoSQL(const std::string& sequencias, const std::string& acidentes,
                              const std::string& contratos);

 private:
  void Preencher(fw::TnClientDataSet& linhas);
};

}  // namespace corvane

namespace nruvDPCATSST_U {
void Inicializar();
void Finalizar();
}  // namespace nruvDPCATSST_U
