#pragma once
// For tests: an exporter that writes down what a module tells it ("config;",
// "op0;", "scroll;", "apply;"), installed while the object lives.
#include <memory>
#include <string>
#include <utility>

#include "platform/payroll/rules/nExportacaoVex_U.h"

namespace payroll::teste {

class TnExportacaoGravada : public IExportacaoVex {
 public:
  explicit TnExportacaoGravada(std::string& passos) : passos_(passos) {}
  IExportacaoVex& SetDataSet(fw::TnClientDataSet&) override { return Passo("dataset"); }
  IExportacaoVex& SetOperacao(int operacao) override { return Passo("op" + std::to_string(operacao)); }
  IExportacaoVex& DepoisConfigurar(fw::TnDM&) override { return Passo("config"); }
  IExportacaoVex& AfterScroll() override { return Passo("scroll"); }
  IExportacaoVex& AfterApplyUpdates() override { return Passo("apply"); }

 private:
  IExportacaoVex& Passo(const std::string& passo) {
    passos_ += passo + ";";
    return *this;
  }
  std::string& passos_;
};

// Installs the recording exporter for the scope; the steps are in Passos().
class TnGravarExportacao {
 public:
  TnGravarExportacao() {
    TnRuvExportacaoVex::Registrar([this] { return std::make_shared<TnExportacaoGravada>(passos_); });
  }
  ~TnGravarExportacao() { TnRuvExportacaoVex::Registrar({}); }
  TnGravarExportacao(const TnGravarExportacao&) = delete;
  TnGravarExportacao& operator=(const TnGravarExportacao&) = delete;
  // The steps written down since the last call.
  std::string Passos() { return std::exchange(passos_, {}); }

 private:
  std::string passos_;
};

}  // namespace payroll::teste
