#pragma once
// Posting of the staged previous-period leaves (LANCPERANTAFAST) of a
// header's company straight into AFASTAMENTO, in one transaction 1: the rows
// with status 2 or 3 through the holder's insert-or-update (a new leave is
// inserted not yet sent to eSocial, STATUSENVIOESOCIAL 0; an existing one
// changes only its situation, end date and the two loss flags), the rows
// with status 0 deleted. The leave registry's own checks and eSocial
// recording do not run here, so a leave whose S-2230 transaction stands is
// neither changed nor deleted: the run stops naming it.
//
// Any failure rolls the whole run back and raises
// "Houve problemas ao gravar os Afastamentos. \r\n" + the error's message.
#include <memory>
#include <string>

#include "nRuvLancPeriodosAnterioresSQL_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

inline constexpr const char* kMsgProblemasGravarAfastamentos = "Houve problemas ao gravar os Afastamentos. \r\n";

// "O afastamento de dd/mm/yyyy (sequência n) do contrato c já tem o evento
// S-2230 gerado no eSocial: altere-o pelo cadastro de Afastamentos."
std::string MsgAfastamentoComS2230(int codigoFuncContr, fw::TnData dataAfast, int seq);

class iOLancPerAntAfast {
 public:
  virtual ~iOLancPerAntAfast() = default;
  virtual iOLancPerAntAfast& SetarParametros(std::unique_ptr<TnRuvLancPerAntParams> parametros) = 0;
  virtual void LancarAfastamentos() = 0;
};

class TnRuvOLancPerAntAfast final : public iOLancPerAntAfast {
 public:
  static std::shared_ptr<iOLancPerAntAfast> New();
  TnRuvOLancPerAntAfast();
  ~TnRuvOLancPerAntAfast() override;

  iOLancPerAntAfast& SetarParametros(std::unique_ptr<TnRuvLancPerAntParams> parametros) override;
  void LancarAfastamentos() override;

 private:
  void Lancar();
  // Refuses the rows of the current filter whose leave has a standing S-2230.
  void ChecarTransacoesS2230();

  std::unique_ptr<TnRuvLancPerAntParams> FParametros;
  std::unique_ptr<fw::TnClientDataSet> FCurAfastamentos;
};

}  // namespace corvane
