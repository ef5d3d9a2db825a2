#pragma once
// Whether the guide list may still take a row: Validar is true while
// LISTAGUIAAUTOMATIZADA holds no row of the company, competence, guide
// family and apuração given (all bound), false once one exists.
//
//   bool livre = TValidarExecucaoGuiaAutomatizada::New()
//                    ->SetCodigoEmpresa(1).SetTipoApuracao("40").SetCompet(compet).SetTipoGuia(0).Validar();
#include <memory>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace corvane {

class IValidarExecucaoGuiaAutomatizada {
 public:
  virtual ~IValidarExecucaoGuiaAutomatizada() = default;
  virtual IValidarExecucaoGuiaAutomatizada& SetCodigoEmpresa(int codigo) = 0;
  virtual IValidarExecucaoGuiaAutomatizada& SetTipoApuracao(std::string tipo) = 0;
  virtual IValidarExecucaoGuiaAutomatizada& SetCompet(fw::TnData compet) = 0;
  virtual IValidarExecucaoGuiaAutomatizada& SetTipoGuia(int tipo) = 0;
  virtual bool Validar() = 0;
};

class TValidarExecucaoGuiaAutomatizada : public IValidarExecucaoGuiaAutomatizada {
 public:
  static std::unique_ptr<IValidarExecucaoGuiaAutomatizada> New();
  IValidarExecucaoGuiaAutomatizada& SetCodigoEmpresa(int codigo) override;
  IValidarExecucaoGuiaAutomatizada& SetTipoApuracao(std::string tipo) override;
  IValidarExecucaoGuiaAutomatizada& SetCompet(fw::TnData compet) override;
  IValidarExecucaoGuiaAutomatizada& SetTipoGuia(int tipo) override;
  bool Validar() override;

 private:
  int FCodigoEmpresa = 0;
  std::string FTipoApuracao;
  fw::TnData FCompet;
  int FTipoGuia = 0;
};

}  // namespace corvane
