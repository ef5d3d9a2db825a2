#pragma once
// The preliminary record of an admission (FUNCCONTRATOPRE): the worker's
// identity, the admission date, the contract type and its eSocial category,
// the eSocial registration, the experience days, job, union and salary,
// typed before the contract exists and kept until the admission is written
// (INTEGRADOFUNCCONTRATO '1'), after which the row leaves every listing.
//
// TnRuvDMFuncContratoPre is the registry module; TnRuvDMFuncContratoPreAreaTrab
// its twin in the employee registrations, the "Dados Iniciais" page of the
// admission wizard, with checks and company filters of its own.
//
// Reads the row, the contract type (TIPOCONTRATO), the company's eSocial
// configuration and the S-2190 sent for the row, the contracts and staged
// admissions of the company (to reserve a free contract code) and the
// person of the CPF. Writes its row, the staged admission of
// ControleAdmissao() and, when a row is deleted, the staged rows that
// belong to it (both step rows, the wizard's and the portal's draft
// dependants, the imported XML data and the portability rows), all bound,
// in the save's transaction. Its field rules are the FUNCCONTRATOPRE entries
// of schema/contratopre.tbl and the expressions the module installs
// (InstalarExpressoes), which depend on the run (the company's
// salary-structure switch, the form's state).
#include <memory>
#include <string>

#include "nLoteKivAdmissao_U.h"
#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

inline constexpr const char* kMsgCopiarFuncionarioF3 =
    "Para copiar informações de Funcionários deve-se dar \"F3-Incluir novo registro\" primeiramente !";
inline constexpr const char* kMsgCopiarSocioF3 =
    "Para copiar informações de Sócios deve-se dar \"F3-Incluir novo registro\" primeiramente !";
inline constexpr const char* kPerguntaTermoConsentimento =
    "Em atenção à Lei nº 13.709/2018 para realizar o cadastro do funcionário é necessário o Termo de Consentimento "
    "assinado. O termo foi assinado e coletado?";
inline constexpr const char* kMsgAdmissaoAntesNascimento =
    "A data de admissão deve ser superior a data de nascimento.";
inline constexpr const char* kMsgS2190AntesInicioESocial =
    "Para a geração do evento S-2190 (Registro Preliminar de Trabalhador) a data de admissão deve ser superior ou "
    "igual à data informada nas Configurações do eSocial.";
inline constexpr const char* kBotaoRevisarConfigESocial = "Revisar Configuração eSocial";
inline constexpr const char* kMsgPreliminarIntegradoEdicao =
    "Este cadastro preliminar não pode ser Editado/Excluído pois já foi integrado ao contrato de empregado.";
inline constexpr const char* kMsgPreliminarIntegradoExclusao =
    "Este cadastro preliminar não pode ser excluído pois já foi integrado ao contrato de empregado.";
inline constexpr const char* kMsgCamposS2190Enviado =
    "Não é possível alterar os campos: Contrato Empregado, Matrícula eSocial, CPF, Nome e Data Nascimento.";
inline constexpr const char* kMsgCategoria102SessentaDias =
    "A data de término do contrato não pode ser superior a 60 dias para essa categoria do eSocial.";
inline constexpr const char* kMsgCodigoContratoExiste =
    "O Código do Contrato já existe. Tente salvar novamente, sugerimos o próximo código disponível.";
inline constexpr const char* kMsgMatriculaESocialExiste =
    "A Matrícula do eSocial já existe. Tente salvar novamente, sugerimos o próximo código disponível.";
inline constexpr const char* kMsgNovaTentativaGravacao = "Será efetuada uma nova tentativa de gravação.";
inline constexpr const char* kMsgVinculoS2190Processado =
    "Para registros com o evento S-2190 (Registro Preliminar de Trabalhador) processado não é permitida "
    "retificação que altere o tipo de evento da admissão de S-2200 para S-2300 ou o contrário. Revise";
inline constexpr const char* kMsgDiasContratoAprendiz =
    "Para tipo do contrato selecionado é necessário preencher os Dias de Contrato e de Prorrogação. Revise o "
    "cadastro!";
inline constexpr const char* kTextoIntegrado = "Integrado";
inline constexpr const char* kTextoNaoIntegrado = "Não Integrado";

// The checks of the record that the companion portal's staging shares, on
// the row of `ds`: the admission after the birth, and at most 60 days of
// experience for category 102 (both on DATAADM).
void ChecarAdmissaoAposNascimento(const fw::TnClientDataSet& ds);
void ChecarExperienciaCategoria102(const fw::TnClientDataSet& ds);

class TnRuvDMFuncContratoPre : public bookkeeping::TnDMClientDataSeteSocial, public report::IWizardItem {
 public:
  void DataModuleCreate() override;
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;CPFFUNC"; }
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void Gravar() override;

  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterOpen() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterApplyUpdates() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  // Only a row that asks for its preliminary event records it.
  bool GerarTransacaoParaRegistro(const fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The wizard page ("Dados Iniciais").
  void SetWizardControl(report::IWizardControl* controle) override;
  void Show() override;
  void Hide() override;
  // The save routine the wizard calls: the row being edited saved and its
  // edit ended; a row in browse copied into the staged admission.
  void SalvarRegistro();

  // Loads the person of the CPF into the staged admission, the record's
  // fields untouched; with carregarWizard the staged values are emptied
  // first and the wizard's shared values receive the person.
  void CarregarFuncGravaControleAdmissao(int codigoEmpresa, int codigoFuncContr, const std::string& cpf,
                                         bool carregarWizard);
  // "Buscar Dados Sócio": a partner of the company copied into the new row.
  void actBuscarDadosSocio();
  // The current row into the staged admission (nothing without a code).
  void CopiarParaControle();

  // Whether the validator of the initial data removed a sent preliminary
  // admission, and of which CPF.
  bool FExcluiuContratoPreliminar = false;
  std::string FCPFContratoPreliminar;

 protected:
  // The form name the field expressions' FORMSTATE reads.
  virtual std::string NomeFormulario() const;
  // The checks of the initial data, in order; the work-area twin adds its own.
  virtual void ChecarDadosIniciais();
  void InstalarExpressoes();
  // Whether an S-2190 of the row as saved (company, CPF, registration,
  // contract) went out.
  bool S2190Enviado() const;
  report::IWizardControl* wizard_ = nullptr;

 private:
  void AtualizarIntegracao();
  void PerguntarTermoConsentimento();
  void AcertarPessoa();
  void CarregarPessoaDoCPF();
  void ChecarS2190AntesInicioESocial();
  void ChecarCamposS2190Enviado();
  void ChecarCategoriaDescontinuada();
  void ChecarCodigoEMatricula();
  void ValidarComChecador();
  void ExcluirRegistrosDoPreliminar(const fw::TnDelta& delta);
  void AdicionarSincronizacaoKiv();

  // The companion-portal report of the row just posted, and its batch.
  bool FEhParaSincronizarKivAdmissao = false;
  std::unique_ptr<ITnSincronizaKivAdmissao> FSincronizaKivAdmissao;
};

class TnRuvDMFuncContratoPreAreaTrab : public TnRuvDMFuncContratoPre {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;

 protected:
  std::string NomeFormulario() const override;
  void ChecarDadosIniciais() override;

 private:
  void ChecarVinculoS2190();
  void ChecarDiasAprendiz();
};

}  // namespace corvane

namespace nRuvDMFuncContratoPre_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContratoPre_U
