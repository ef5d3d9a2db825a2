#pragma once
// What the clearing tests share: the settlement service that writes its
// calls down, and the fixture that seeds debts and runs a clearing by class
// name as the screens do.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "nRuvDPLimparDebitoBase_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nBaixaOcorrencia_U.h"

namespace corvane::teste {

// Every call of the settlement service: "limpar", "baixar[filters]",
// "reabrir[filters]", each filter "TABLE:condition".
class TnOcorrenciasAnotadas : public report::TnServicoOcorrencias {
 public:
  std::vector<std::string> chamadas;
  void Limpar(const std::string&) override { chamadas.push_back("limpar"); }
  void Baixar(const std::vector<report::TFiltroBaixaAutomatica>& f, int acao, const std::string&) override {
    chamadas.push_back("baixar" + std::to_string(acao) + Lista(f));
  }
  void Reabrir(const std::vector<report::TFiltroBaixaAutomatica>& f, int acao, const std::string&) override {
    chamadas.push_back("reabrir" + std::to_string(acao) + Lista(f));
  }

 private:
  static std::string Lista(const std::vector<report::TFiltroBaixaAutomatica>& filtros) {
    std::string t = "[";
    for (const auto& f : filtros) t += (t.size() > 1 ? "|" : "") + f.tabela + ":" + f.filtro;
    return t + "]";
  }
};

class TnTesteLimpeza : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A process by class name, its messages in the fixture's tree.
  report::TnDMPowerParam& Processo(const char* classe);
  // Runs it as the command line does; "" or the error "alias: message".
  std::string Rodar(report::TnDMPowerParam& p, const std::vector<std::pair<const char*, std::string>>& valores);
  // A generated GPS debt of company 1, establishment 1 and the launch date.
  void DebitoGPS(std::int64_t chave, const char* lancto, std::map<std::string, fw::TnValor> mais = {});
  std::string ChavesGPS() { return Linhas("SELECT CHAVEDEBITOGPS FROM DEBITOGPS ORDER BY 1"); }
  // A tax of the registry with its group, replacing one of the same key.
  void Imposto(int codigo, int variacao, const char* grupo);

  fw::TnControleMensagem arvore_;
  std::shared_ptr<TnOcorrenciasAnotadas> ocorrencias_;
};

}  // namespace corvane::teste
