#pragma once
// The person registry (FUNCPESSOA): one row per natural person behind the
// contracts of the selected company, with documents, address, birth,
// nationality and disabilities. New persons come with their first contract
// through the employee registration; here they are kept. Saving a change of
// name, PIS, birth date or address records the SEFIP alterations of the
// person's running contracts, and a change of name or e-mail sends the
// running contracts to the companion portal again, in the same transaction.
// Deleting a person deletes its contracts and everything recorded for them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/payroll/rules/nExportacaoVex_U.h"
#include "nCopiaSocioFuncionario_U.h"
#include "nRetificarAlteracao_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr const char* kMsgSemCodigoPessoa =
    "Não foi possível gerar um código que não está sendo utilizado no Cadastro Geral.";
inline constexpr const char* kPerguntaExclusaoPessoa =
    "Funcionários Atenção, todos os dados deste Funcionário serão \"Excluídos\"!";
inline constexpr const char* kMsgRFBSemNascimento = "Necessário o preenchimento da informação da Data de Nascimento!";
inline constexpr const char* kMsgIncluirPelaAdmissao =
    "Novas pessoas são incluídas com o seu contrato, pelo cadastro de funcionários.";

inline constexpr const char* kMascaraPISPessoa = "999.99999.99.9";
inline constexpr const char* kMascaraTituloPessoa = "9999999999/99";

// Where the registry's classes live and how other modules reach it.
inline constexpr const char* kClasseFuncPessoa = "TnRuvDMFuncPessoa";
inline constexpr const char* kClasseFuncPessoaCompleto = "TnRuvDMFuncPessoaCompleto";
inline constexpr const char* kClasseFuncPessoaDet = "TnRuvDMFuncPessoaDet";
inline constexpr const char* kClasseCadastroFuncionario = "TnRuvDMFuncionarioINS";
inline constexpr const char* kClasseAreaTrabalhoContratos = "TnRuvDPAreaTrabalhoContratos";

class TnRuvDMFuncPessoa : public fw::TnDMClientDataSetRescisao {
 public:
  void DataModuleCreate() override;
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void AtualizarAcoesModulo() override;

  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterApplyUpdates() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetDefIntButtonClick(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The one-save option "Retificar Alteração Cadastral": the next save
  // writes TIPOALTERACAOESOCIAL 3 instead of 2.
  bool RetificarAlteracao() const { return retificar_.Ligado(); }
  void AlternarRetificarAlteracao();

  // The person's data from the federal revenue (needs the birth date) and
  // the address of CEPFUNC, through the server's services.
  void BuscarDadosRFB();
  void ConsultarCEP();
  // The NOMEFUNC button: copies a partner's or an employee's data into the
  // person being inserted.
  void CopiarSocioOuFuncionario();

 protected:
  // Set by the retification screen's complete variant.
  bool ehCadastroCompleto_ = false;

 private:
  bool TemLinha() const;
  bool EhEstrangeiro() const;
  bool EhLeiauteSimplificadoEmpresa() const;
  bool TemDeficiencia() const;
  bool TemRegistrosCarregados() const;
  bool TemAdmissaoDesde(fw::TnData data) const;
  bool ContratoComEnvioeSocial() const;
  void LimparRetificarAlteracao();

  void ConfigurarCamposNacionalidade();
  void ConfigurarCamposReservista();
  void ConfigurarCamposConselho();
  void ConfigurarBRPDHPPP();
  void ConfigurarCamposDeficiencia(const fw::TnField* campo);
  void ConfigurarGruposDocumentos(const fw::TnField* campo);
  void ConfigurarBloqueioCPF();

  void FormatarEChecar(const fw::TnField* campo);
  void CopiarDeFuncionario();
  void CopiarDeSocio();

  void ExcluirDadosDaPessoa(const fw::TnValor& codigoPessoa);
  void MarcarSincronizacaoPortal(fw::TnDelta& delta);

  TnRetificarAlteracao retificar_{"Retificar Alteração Cadastral"};
  std::unique_ptr<bookkeeping::TneSocialLabelStatus> statusEsocial_;
  // The staff platform's exporter: the pending marks after a save.
  std::shared_ptr<payroll::IExportacaoVex> exportacao_ = payroll::TnRuvExportacaoVex::New();
};

// Shared with the retification of registration data, which edits the same
// head fields of a person.
// PISFUNC or CPFFUNC laid into its mask and checked; a failure is a field
// error when `erroDeCampo`, else a plain one.
void FormatarEChecarDocumento(fw::TnClientDataSet& ds, const char* campo, bool erroDeCampo);
// Whether the government already received a contract of this CPF in the
// active company: from then on the CPF is the worker's key there.
bool CPFComAdmissaoEnviada(const fw::TnField& cpf);
// Fills NOMEFUNC and NOMESOCIAL from the federal revenue's records of the
// row's CPFFUNC and DATANASC.
void BuscarDadosRFB(fw::TnClientDataSet& ds);
// The person's address (CEPFUNC, CODIGOTIPOLOGRAD, ENDERFUNC, COMPLENDER,
// BAIRROFUNC, SIGLAESTADO, CODIGOMUNIC) from its postal code, looked up on
// the server: the registry's and the admission's required step's.
void ConsultarCEPPessoa(fw::TnDMClientDataSet& dm);
// A social name without digits.
void ChecarNomeSocial(const fw::TnField& social);
// The person registry's checks of the person columns a step of the
// admission holds (the row's fields by name; a field it lacks is not
// checked), every failing field at once. The birth's lower bound is the
// admission's own (01/01/1890, what eSocial accepts), checked by the step.
void ValidarDadoFuncPessoaDadosIniciais(const fw::TnClientDataSet& ds);
// The person's running contracts already synchronised with the companion
// portal are marked to be sent again.
void MarcarSincronizacaoPortal(const fw::TnValor& pessoa);
// The SEFIP alterations a saved change of the person's row records, one per
// running contract of the person (not dismissed by the first day of next
// month): 999 the old address, 404 the old name, 405 the old PIS (unless it
// was empty or zeros), 428 the old birth date. The row's fields the delta
// lacks count as unchanged.
void RegistrarAlteracoesSefipPessoa(fw::TnDMConexao& conexao, const fw::TnDelta& delta);

// The person tab of the retification of registration data: the person's
// other fields on five pages (the rest on "Outros"); the head fields are the
// screen's row, which this tab's changes to them reach. The alteration kind
// follows the screen: an inclusion after it included, else a cadastral
// retification. A person it inserts after the screen qualified one online
// has that qualification recorded.
class TnRuvDMFuncPessoaCompleto : public TnRuvDMFuncPessoa {
 public:
  TnRuvDMFuncPessoaCompleto() { ehCadastroCompleto_ = true; }
  std::string TextoSQL() const override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetAfterCancel() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  std::int16_t TipoAlteracaoESocial() const;
  void CopiarParaMestre();
  void GravarQualificacao(const fw::TnDelta& delta);
};

// The person detail of the retification screen on the web: the registry
// without the photo.
class TnRuvDMFuncPessoaDet : public TnRuvDMFuncPessoa {
 public:
  void ConfigurarTabela() override;
};

// The lookup twin: the registry's persons.
class TnRuvDCFuncPessoa : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncPessoa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncPessoa_U
