#pragma once
// A person's multiple employment links (MULTIPLOVINCULO): the person, by
// kind (1 Funcionário: a CPF of FUNCPESSOA, 2 Terceiro: a CPF of TERCEIRO)
// and CPF, whose INSS and IRRF bases of every source are added up when the
// payroll is calculated. Its screen shows, as tabs, the contracts inside
// this system (MULTIPLOVINCULOFUNC), the third-party contracts
// (MULTIPLOVINCULOTERC) and the contracts with employers outside it
// (MULTIPLOVINCFORATAVIREL, with their bases per range of competences).
// Deleting the person deletes all of them in the deletion's transaction.
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kCaptionMultiploVinculo = "Múltiplos Vínculos";
inline constexpr const char* kCaptionMultVinculoInscFederal = "Inscrição Federal";
inline constexpr const char* kCaptionRegrasMultiploVinculo = "Múltiplos Vínculos - Regras e Conceitos Gerais";
inline constexpr const char* kBotaoRegrasMultiploVinculo = "RegrasMultiploVinculo";
// The installation setting with the address of the rules and concepts page.
inline constexpr const char* kConfigRegrasMultiploVinculo = "TAVIREL_URL_REGRAS_MULTIPLOS_VINCULOS";
inline constexpr const char* kMsgRegrasMultiploVinculoSemEndereco =
    "O endereço da página de regras e conceitos de Múltiplos Vínculos não está configurado nesta instalação.";

inline constexpr const char* kMsgJaExisteVinculoFuncionario =
    "Já existe um vínculo cadastrado para este CPF, com o tipo do vínculo Funcionário!!";
inline constexpr const char* kMsgExcluirMultiploVinculo = "Atenção, todos os dados deste Funcionário serão \"Excluídos\"!";

// The kinds of person and of link.
inline constexpr int kMultVinculoFuncionario = 1;
inline constexpr int kMultVinculoTerceiro = 2;
inline constexpr int kVinculoContratoForaTavirel = 2;

// The detail classes, tabs 0, 1 and 2 of the person's screen.
inline constexpr const char* kClasseMultiploVinculoFunc = "TnruvDMMultiploVinculoFunc";
inline constexpr const char* kClasseMultiploVinculoTerc = "TnruvDMMultiploVinculoTerc";
inline constexpr const char* kClasseMultiploVinculoForaTavirel = "TnruvDMMultiploVinculoForaTavirel";
inline constexpr const char* kChaveMultiploVinculo = "TIPOMULTVINCULO;INSCRFEDERAL";

// Named statements (:pTipoMultVinculo, :pCPF): every row of the person of
// one table, the outside bases included.
inline constexpr const char* kSQLMultiploVinculoFuncDel = "MultiploVinculoFuncDel";
inline constexpr const char* kSQLMultiploVinculoTercDel = "MultiploVinculoTercDel";
inline constexpr const char* kSQLMultiploVincForaTavirelDel = "MultiploVincForaTavirelDel";
inline constexpr const char* kSQLMultVincForaTavirelBaseDel = "MultVincForaTavirelBaseDel";

class TnruvDMMultiploVinculo : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void Gravar() override;

  // Whether the save under way deleted every row of the person.
  bool PessoaExcluida(int tipoMultVinculo, const std::string& cpf) const;

 private:
  void ChecarTerceiroJaFuncionario();
  void MostrarRegrasEConceitos();
  void ExcluirVinculosDaPessoa(const fw::TnDelta& delta);

  bool verificarPendenciasAntesDeletar_ = false;
  std::vector<std::pair<int, std::string>> pessoasExcluidas_;
};

// The persons with links: registered workers and third parties by kind,
// name and CPF.
class TnruvDCMultiploVinculo : public fw::TnDMConsulta {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
};

// The CPFs a link may be recorded for: every registered worker and every
// third party allowed multiple links.
class TnRuvDCMultVinculoInscFederal : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override;
  void ConfigurarCampo(fw::TnField* campo) override;
};

// A field's value as the table objects take it: 0 and the zero date for
// an empty field.
inline fw::TnData DataOuZero(const fw::TnField& f) { return f.EhNulo() ? fw::TnData() : f.ComoData(); }

// For a detail of the family deleting a row in a save: whether the save
// already deleted every row of the row's person (the person's own master
// row went), so that the row needs no statement of its own.
bool LinhaDePessoaExcluida(const fw::TnDMClientDataSet& detalhe, const fw::TnDelta& delta);

// The person's CPF as the master row holds it: the open master's, else the
// stored MULTIPLOVINCULO row's of the detail's kind and CPF ("" when none).
std::string CPFDoMestre(const fw::TnDMClientDataSet& detalhe);

}  // namespace corvane

namespace nRuvDMMultiploVinculo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMMultiploVinculo_U
