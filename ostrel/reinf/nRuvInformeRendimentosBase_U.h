#pragma once
// The base of the income-statement generators: keeps the run's parameters,
// runs load, copy and release (the release also when the load or the copy
// fails), and copies a source row into a target: a header with the run's
// issue date and complementary text, a value row with its month name and
// retention description. Also the month names and the retention
// descriptions the statements print.
#include <functional>
#include <memory>
#include <string>

#include "nRuvInformeRendimentosInterfaces_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace ostrel {

// "Janeiro" .. "Dezembro"; empty outside 1 to 12.
std::string DescricaoMes(int mes);
// The retention code's description; "%d - Natureza do Rendimento" for a
// code without one.
std::string DescricaoRetencao(int codigo);

class TnRuvInformeRendimentosBase : public IGerarRelatorioInformeRendimentos {
 public:
  template <class T>
  static std::shared_ptr<IGerarRelatorioInformeRendimentos> New() {
    return std::make_shared<T>();
  }

  IGerarRelatorioInformeRendimentos& Parametros(const TnRecParametros& parametros) override;
  void Gerar() override;

  const TnRecParametros& ParametrosAtuais() const { return FParametros; }

 protected:
  virtual void CarregarDados() = 0;
  virtual void LiberarDados() = 0;
  virtual void ProcessarDados() = 0;

  using TnCopiaInforme = std::function<void(fw::TnClientDataSet& origem, fw::TnClientDataSet& destino)>;
  // The copy called for every row of the source, positioned on it. A
  // missing source or target copies nothing.
  static void ProcessarDataSet(fw::TnClientDataSet* origem, fw::TnClientDataSet* destino, const TnCopiaInforme& copia);
  void CopiarCabecalho(fw::TnClientDataSet& origem, fw::TnClientDataSet& destino) const;
  void CopiarValores(fw::TnClientDataSet& origem, fw::TnClientDataSet& destino) const;
  // ProcessarDataSet with the header copy, with the value copy.
  void ProcessarCabecalho(fw::TnClientDataSet* origem, fw::TnClientDataSet* destino) const;
  void ProcessarValores(fw::TnClientDataSet* origem, fw::TnClientDataSet* destino) const;

  TnRecParametros FParametros;
};

}  // namespace ostrel
