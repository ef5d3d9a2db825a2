#pragma once
// The employers' union contribution guides of a competence: for each
// establishment and the unions assigned to it on the competence's first day
// it runs the company union-guide generator once, collects the keys of the
// debts to be paid and prints the chosen guide.
#include <string>
#include <utility>
#include <vector>

#include "nGeracaoGuiaSindical_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

namespace calculogrcsemp {
inline constexpr const char* kCompet = "pCompet";
inline constexpr const char* kCodigoTabCtbCtr = "pCodigoTabCtbCtr";
inline constexpr const char* kEstabs = "Estabs";
inline constexpr const char* kImprimiRel = "pImprimiRel";
inline constexpr const char* kClasseGerador = "TnRuvDPGerarDebitoGRCSEmp";
inline constexpr const char* kTitulo = "Geração GRCS Empresa";
// The tax of the employers' contribution.
inline constexpr int kCodigoImposto = 9991;
inline constexpr int kVariacaoImposto = 0;
}  // namespace calculogrcsemp

class TnruvDPCalculoGRCSEmp : public TnDPCalculoGuiaSindical {
 public:
  void CriarParametros() override;
  void DataModuleCreate() override;
  void ValidarDado() override;
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;

  std::string RelatorioEscolhido() const override;
  std::vector<std::pair<std::string, std::string>> ParametrosRelatorio() const override;

  fw::TnData DataInicial() const { return dataInicial_; }
  fw::TnData DataFinal() const { return dataFinal_; }
  int CodigoTabCtbCtr() const { return codigoTabCtbCtr_; }
  // The conditions ValidarDado built ("" when the list is empty).
  const std::string& CondicaoEmpresa() const { return codigoEmpresa_; }
  const std::string& CondicaoEstab() const { return codigoEstab_; }
  const std::string& CondicaoSind() const { return codigoSind_; }

 protected:
  void AplicarRegraGrupo() override;

 private:
  void AntesConfigurar();

  fw::TnData dataInicial_, dataFinal_;
  int codigoTabCtbCtr_ = 0;
  std::string codigoEmpresa_, codigoEstab_, codigoSind_;
};

}  // namespace corvane
