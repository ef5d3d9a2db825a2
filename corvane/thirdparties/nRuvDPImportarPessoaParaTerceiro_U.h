#pragma once
// The import of rural-producer persons as third parties. Reads the suite's
// persons (PESSOA) that are rural producers with a tax option
// (PESSOATRIBPRODRURAL), are no third party of the same CPF and producer
// inscription yet (TERCEIRO), are no legal entity producers are linked to
// (PESSOAPRODUTORRURAL), and have an incoming fiscal entry (LCTOFISENT) of
// their own or of an entity they produce for within the competences asked
// (pCompetInicial, pCompetFinal, optionally only the tax options of
// pIndOpcCP). Each person becomes, in one transaction of its own, a third
// party (the next free code, the job title pCargo), its tax option and, when
// it is linked to an entity the link registry does not hold for it yet, the
// link; a person whose CPF is invalid or whose writing fails is left out
// whole and reported. Writes through the registries' modules, opened by
// class name in import mode; answers with one message line per person and
// step in the run's message tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnClientDataSet;
class TnDMClientDataSet;
}  // namespace fw

namespace corvane {

inline constexpr const char* kClasseImportarPessoaParaTerceiro = "TnRuvDPImportarPessoaParaTerceiro";
inline constexpr const char* kMsgImportacaoPessoaSemDados =
    "Importação não realizada, verifique o cadastro no módulo fiscal: Cadastros\\Fornecedores e "
    "Clientes\\Fornecedores / Clientes, na aba Opção Tributária Produtor Rural.";
inline constexpr const char* kMsgErroGravarTerceiros = "Erro ao gravar os Terceiros.";
inline constexpr const char* kMsgErroGravarProdutorRural = "Erro ao gravar os Produtor Rural.";
inline constexpr const char* kMsgCompetenciaInicialMaior = "Competência inicial maior que a competência final!";
inline constexpr const char* kMsgCargoImportacaoInexistente = "Cargo não cadastrado!";

// What a third party created by the run carries to the tax-option and link
// steps.
struct TnRecordProdutorRural {
  std::int32_t CodigoTerc = 0;
  fw::TnData Ano;  // the person's first competence of its tax option
  std::int16_t Indicativo = 0;
  std::int32_t VinculoPessoaJuridica = 0;  // 0: linked to no legal entity
  std::int32_t CodigoPessoa = 0;
};

class TnRuvDPImportarPessoaParaTerceiro : public report::TnDMPowerParam {
 protected:
  void CriarParametros() override;
  void ValidarDado() override;
  void Executar() override;
  // Each person's transaction of its own: the import runs once the run's
  // transaction is closed.
  void DepoisExecutareFecharTransacao() override;

 private:
  std::unique_ptr<fw::TnClientDataSet> MontarConsultaPessoas();
  void ImportarTerceiros();
  // One person in its own transaction; false when it was left out.
  bool ImportarPessoa(const fw::TnClientDataSet& pessoa, std::int32_t codigo);
  // False: the CPF is not valid and nothing was appended.
  bool GravarTerceiro(const fw::TnClientDataSet& pessoa, std::int32_t codigo);
  void GravarTribProdutorRural(const TnRecordProdutorRural& r, std::vector<std::string>& mensagens);
  void GravarVinculoProdutorRural(const TnRecordProdutorRural& r, std::vector<std::string>& mensagens);
  void AbrirModulos();
  void FecharModulos();
  void ReabrirVazios();

  std::unique_ptr<fw::TnClientDataSet> ADadosPessoas;
  fw::TnDMClientDataSet* ADMTerceiro = nullptr;
  fw::TnDMClientDataSet* ADMProdutorRural = nullptr;
  fw::TnDMClientDataSet* ADMProdutorRuralVinculo = nullptr;
  std::vector<TnRecordProdutorRural> produtores_;
};

}  // namespace corvane

namespace nRuvDPImportarPessoaParaTerceiro_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPImportarPessoaParaTerceiro_U
