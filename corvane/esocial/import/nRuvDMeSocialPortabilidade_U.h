#pragma once
// The admissions of a company taken over from a previous system that already
// sent them to eSocial (one row per company, CPF and admission date), with
// the previous system's receipt. "Carregar Dados" brings in every contract
// of the active company whose S-2200 or S-2300 is not processed yet.
#include <cstdint>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

inline constexpr const char* kBotaoInserirContratos = "nActInserirContratos";
inline constexpr const char* kPerguntaInserirContratos = "Serão inseridos dados para portabilidade, confirma? ";
inline constexpr const char* kMsgFalhaInserirContratos = "Não foi possível inserir os dados para portabilidade";
inline constexpr const char* kClasseAreaTrabalhoeSocial = "TnRuvDPAreaTrabalhoeSocialWidget";

class TnRuvDMeSocialPortabilidade : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }

  // The fill of the active company's contracts; rows inserted.
  std::int64_t InserirContratos();
  // The web front end's call: "sucesso", or "erro" when the fill failed.
  std::string InserirContratosAjax();

 private:
  void CarregarDados();
  // Reformats the typed CPF; "CPF inválido!" for digits that are no CPF, as
  // the field's error when the row is checked, a plain one as it is typed.
  void ChecarCPF(bool comoCampo);
};

}  // namespace corvane

namespace nRuvDMeSocialPortabilidade_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialPortabilidade_U
