#pragma once
// The third-party contracts of a person with multiple links
// (MULTIPLOVINCULOTERC): as the inside contracts (nRuvDMMultiploVinculoFunc_U),
// with the third party's code; its lookup offers only the third parties of
// the person's CPF.
#include <memory>
#include <string>

#include "nRuvDMMultiploVinculoFunc_U.h"

namespace corvane {

inline constexpr const char* kCaptionMultiploVinculoTerc = "Terceiro - Múltiplos Vínculos";
inline constexpr const char* kMsgCPFContratoTerceiro =
    "CPF do Contrato do Terceiro não Corresponde ao Informado no Cadastro Principal";

class TnruvDMMultiploVinculoTerc : public TnRuvDMMultiploVinculoContrato {
 public:
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;

 protected:
  const TnContratoMultVinculo& Contrato() const override;
  std::unique_ptr<payroll::TnTabMultVinculoBase> CriarTabela() const override;
};

class TnruvDCMultiploVinculoTerc : public fw::TnDMConsulta {};

// The third parties a link names, with their names and CPFs.
class TnRuvDCTerceiroMultVinculo : public fw::TnDMConsulta {};

// The lookup condition of the third parties of one CPF, the CPF a quoted
// text of the filter language (its quotes doubled), never part of the
// condition's syntax.
std::string FiltroTerceirosDoCPF(const std::string& cpf);

}  // namespace corvane

namespace nRuvDMMultiploVinculoTerc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMMultiploVinculoTerc_U
