#pragma once
// The union contribution guides of the workers: for each establishment and
// union with contributions withheld (GRCS) in scope it runs the employee
// union-guide generator once per whole month of the range, reports to the
// automated payroll run's step 7, collects the keys of the debts to be paid
// and prints the chosen guide.
#include <string>
#include <utility>
#include <vector>

#include "nGeracaoGuiaSindical_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

namespace calculogrcsfunc {
inline constexpr const char* kDataInicial = "pDataInicial";
inline constexpr const char* kDataFinal = "pDataFinal";
inline constexpr const char* kTipoGRCS = "TipoGRCS1";
inline constexpr const char* kFuncs = "Funcs";
inline constexpr const char* kImprimirRel = "pImprimirRel";
inline constexpr const char* kCodigoConfig = "CodigoConfig";
inline constexpr const char* kClasseGerador = "TnRuvDPGerarDebitoGRCSFunc";
inline constexpr const char* kTitulo = "Geração GRCS Funcionário";
inline constexpr const char* kMsgSemGRCS = "Nenhuma empresa encontrada para Geração GRCS.";
}  // namespace calculogrcsfunc

class TnruvDPCalculoGRCSFunc : public TnDPCalculoGuiaSindical {
 public:
  void CriarParametros() override;
  void DataModuleCreate() override;
  void ValidarDado() override;
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;

  std::string RelatorioEscolhido() const override;
  std::vector<std::pair<std::string, std::string>> ParametrosRelatorio() const override;

  // The first day of the initial month and the last day of the final one.
  fw::TnData DataInicial() const { return dataInicial_; }
  fw::TnData DataFinal() const { return dataFinal_; }
  const std::string& TipoGRCS() const { return tipoGRCS_; }
  // The conditions ValidarDado built ("" when the list is empty).
  const std::string& CondicaoEmpresa() const { return codigoEmpresa_; }
  const std::string& CondicaoSind() const { return codigoSind_; }

 protected:
  void AplicarRegraGrupo() override;
  bool PodeGerarEmpresa(int empresa) override;
  void FalhaEmpresa(int empresa, const std::string& texto) override;

 private:
  void AntesConfigurar();

  fw::TnData dataInicial_, dataFinal_, digitadaInicial_, digitadaFinal_;
  std::string tipoGRCS_, codigoEmpresa_, codigoFuncContr_, codigoSind_;
};

}  // namespace corvane
