#pragma once
// Employment contracts (FUNCCONTRATO): one row per contract of a company,
// each pointing at the person who holds it (FUNCPESSOA); a person may hold
// several. The row carries the contract's type, admission, FGTS option,
// experience term, pay settings, bank account, eSocial category and the
// data the admission event needs; saving records the contract's eSocial
// operation. A new contract takes the company's next free code, and again
// the next one when another user saved that code first.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"
#include "platform/payroll/rules/nExportacaoVex_U.h"
#include "nRetificarAlteracao_U.h"
#include "nRuvGravacaoContrato_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {
class TnValidacoesContratoVerdeAmarelo;
}  // namespace payroll

namespace corvane {

inline constexpr const char* kMsgInscricaoINSSInvalida = "Número da inscrição no INSS inválido!";
inline constexpr const char* kMsgImpostoGPSIncorreto = "Imposto (código de recolhimento e variação) incorreto.";
inline constexpr const char* kMsgSemCodigoContrato =
    "Não foi possível gerar um código que não está sendo utilizado no Contrato.";
inline constexpr const char* kMascaraInscricaoINSS = "999.99999.99.9";
// NUMEROINSCRINSS laid into its mask and checked as a PIS: a wrong one is
// only reported, the value stays as typed.
void MascararInscricaoINSS(fw::TnClientDataSet& ds);
// The tool button of the row's eSocial operation (action "act" + name).
inline constexpr const char* kAcaoGerarTransacaoContrato = "GerarTransacaoeSocial";
inline constexpr const char* kCaptionGerarTransacaoContrato = "Gerar Transação eSocial";
// The teacher page, a module of another part: the contract's classes in force.
inline constexpr const char* kClasseFuncContratoProf = "TnRuvDMFuncContratoProfRetificacao";
inline constexpr const char* kMsgCategoria410Cedido =
    "A Categoria do eSocial 410 não é permitida para Categoria Origem dos trabalhadores Cedidos. Revise.";
inline constexpr const char* kMsgMatriculaESocialEmUso = "A Matrícula do eSocial já está em uso.";
inline constexpr const char* kMsgDivergenciaAdiantamento =
    "Existe uma divergência com relação a opção Recebe Adiantamento e o Percentual de Adiantamento das "
    "Configurações da Filial. Confirma a inclusão?";
inline constexpr const char* kMsgSituacaoESocialCompleta =
    "A situação cadastral do eSocial, quando Completa, não pode ser mais alterada.";
inline constexpr const char* kMsgBanco33TipoConta =
    "O Banco 33, não aceita TIPO DE CONTA diferente de Conta Corrente ou Poupança. Deseja ajustar?";
inline constexpr const char* kMsgRegimePrevCategoria =
    "Categoria do eSocial incompatível com o Regime de Previdência. Revise.";
inline constexpr const char* kMsgRegimePrevCategoriaOrigem =
    "Tipo de Regime Previdenciário incompatível com a Categoria Original na Empresa Origem. Revise.";
inline constexpr const char* kMsgVerdeAmareloPeriodo =
    "Contratos Verde e Amarelo somente podem ser celebrados entre o período de 1º de janeiro de 2020 a 31 de "
    "dezembro de 2022. Revise.";
inline constexpr const char* kMsgVerdeAmareloIdade =
    "Contratos Verde e Amarelo somente podem ser realizados por trabalhadores com idade entre dezoito e vinte e nove "
    "anos. Revise.";
inline constexpr const char* kMsgVerdeAmareloPrazo =
    "Contratos Verde e Amarelo somente podem ser celebrados por prazo de até vinte e quatro meses. Revise.";
inline constexpr const char* kMsgVerdeAmareloSemPrazo =
    "É obrigatório informar os Dias de Contrato/Prorrogação para os Contratos Verde e Amarelo. Revise.";
inline constexpr const char* kMsgVerdeAmareloRecontratacao =
    "Atenção - Recontratações permitidas no Contrato Verde e Amarelo, devem respeitar o prazo mínimo de 181 dias após "
    "a data de demissão. Verifique!";
inline constexpr const char* kMsgVerdeAmareloPrimeiroEmprego =
    "Atenção - Foi localizado, nesta base de dados, um ou mais contratos para o Funcionário, que não se enquadram nas "
    "exceções do primeiro emprego para a modalidade Verde e Amarelo.";
inline constexpr const char* kPerguntaVerdeAmareloContinuar =
    "Deseja realmente continuar a inclusão na Modalidade Verde Amarelo?";
// "Atenção\r\nEste CPF encontra-se Ativo na Empresa.: 1 - NOME\r\nCom Contrato ..."
std::string MensagemVerdeAmareloAdmissaoAtiva(int empresa, const std::string& nomeEmpresa);
// The contracts of other categories found for the CPF.
std::string PerguntaVerdeAmareloNaoEmpregados(const std::string& categorias);
// The transferred contracts found for the CPF.
std::string PerguntaVerdeAmareloContratoMigrado(const std::string& categorias);
// Asked when the advance field is left, before the save's refusal.
inline constexpr const char* kPerguntaDivergenciaAdiantamento =
    "Existe uma divergência com relação a opção Recebe Adiantamento e o Percentual de Adiantamento das "
    "Configurações da Filial. Continuar?";
// "O Percentual de Adiantamento está diferente do previsto nas Configurações
// da Filial, que é 40%. Confirma a inclusão?"
std::string PerguntaPercentualAdiantamento(const fw::TnDecimal& percentual);
// The same asked when the percentage is left: "... que é de 40%. Continuar?"
std::string PerguntaPercentualAdiantamentoAoSair(const fw::TnDecimal& percentual);
// The contract's advance against the establishment's percentage: an
// establishment that pays none and a contract that receives one ("Não
// Recebe" is RECEBEADTO 3), or the reverse.
bool AdiantamentoDivergeDaFilial(const fw::TnDecimal& percentualFilial, const fw::TnField& recebeAdto);
// A typed percentage (PERCADTO) that is not the establishment's.
bool PercentualDivergeDaFilial(const fw::TnDecimal& percentualFilial, const fw::TnField& percAdto);

// What the row's eSocial category does not use is cleared: a ceded worker's
// origin (410), a transferred worker's (401), the school and agent of one
// who is no intern, the internship's nature and level (901).
void LimparCamposCategoriaSemUso(fw::TnClientDataSet& ds, bool estagiario);
// The worker's earlier contracts the Verde e Amarelo rules read: the latest
// such contract of the company that ended, and every other contract of the
// CPF in the base (`contrato` is the one being checked, 0 for a new one).
void CarregarContratosAnterioresVerdeAmarelo(payroll::TnValidacoesContratoVerdeAmarelo& validacoes, fw::TnDMConexao& conexao,
                                             int empresa, int contrato, const std::string& cpf);

// What a changed eSocial category fills in: the assurance clause of a
// fixed-term contract ("1" for 107 and 108, else "0"), and a resident
// doctor's (902) INSS inscription, which is the person's PIS (cleared without
// one). True for a resident doctor.
bool AplicarCategoriaContrato(fw::TnClientDataSet& ds, const std::function<std::string()>& pisDaPessoa);
// The FGTS option date follows the admission: on a new contract that opts,
// and on any contract while it still equals the admission it followed
// (`admissaoAnterior`, the value before this change).
void AcompanharOpcaoFGTS(fw::TnClientDataSet& ds, bool contratoNovo, const fw::TnValor& admissaoAnterior);
// What a contract type chosen for a new contract fills in: its eSocial
// category and category, and the 13th salary, which directors, interns and
// the self-employed (kinds "04", "05", "08", "11") do not receive.
void PreencherDoTipoContrato(fw::TnClientDataSet& ds, const TnTipoContratoLido& tipo);

// Published by the class, called by name: a JSON document with CODIGOEMPRESA
// and CODIGOFUNCCONTR, the given contract when the company has it, else the
// company's highest contract code (0 without contracts).
std::string PegarUltimoContratoFuncionario(int codigoEmpresa, int codigoFuncContr);
// "[Adm:dd/mm/aaaa]" (a blank without admission date), the worker's
// situation and its colour name, joined by ";".
std::string PegarSituacaoFuncionario(int codigoEmpresa, int codigoFuncContr);
// The neighbouring contract of a calculation period (arguments as a JSON
// object: ORIGEM "anterior" (default) or any other for the next one,
// CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR): {"CODIGOFUNCCONTR": n},
// 0 when there is none.
std::string DadosContratoAjax(std::string_view argumentosJSON);

// Its value lists, lookups, automatic code and the field rules that depend
// only on the row are the FUNCCONTRATO entries of schema/contrato.tbl.
class TnRuvDMFuncContrato : public bookkeeping::TnDMClientDataSetRescisaoeSocial {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterOpen() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterApplyUpdates() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetCalcFields() override;
  void DepoisConfigurar() override;
  void AtualizarAcoesModulo() override;
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  // The contract's alteration event is keyed by the day it takes effect too,
  // which the row does not hold: the day of the save, or the admission when
  // that is still ahead.
  std::string CamposChaveeSocial() const override;
  fw::TnValor ValorChaveForaDaLinha(std::string_view campo, const std::vector<bookkeeping::TnCampoOperacao>& campos) override;

  // The one-save option "Retificar Alteração Contratual": the next save of
  // a change writes TIPOALTERACAOESOCIAL 3 instead of 2.
  bool RetificarAlteracao() const { return retificar_.Ligado(); }
  void AlternarRetificarAlteracao() { retificar_.Alternar(); }

  // The company switches the web form reads: gUtilCalcProf, gUtilValeTransp
  // and eSocialLigado (a JSON document).
  std::string PegarJsonConfigExtra() const;

 protected:
  // Set by the retification screen's complete variant.
  bool ehCadastroCompleto_ = false;

 private:
  void LimparRetificarAlteracao();
  void LigarControlesImposto();
  void HabilitarAcaoeSocial();
  // The eSocial registration number stays while the government has not
  // received the admission.
  void ConfigurarMatriculaESocial();
  void MascararInscricaoINSS();
  void PreencherPadroes(const fw::TnField* campo);
  void ChecarImpostosGPS();
  void InserirComCodigoLivre(fw::TnDelta& delta);
  // The checks of a typed row, in the order a person meets them.
  void ChecarCedidoEPrazo();
  void ChecarMatriculaESocial();
  void ChecarAdiantamentoFilial();
  // The establishment's advance percentage for the row, today.
  fw::TnDecimal PercentualAdiantamentoDaFilial() const;
  bool AdiantamentoDiverge(const fw::TnDecimal& percentual) const;
  bool PercentualDiverge(const fw::TnDecimal& percentual) const;
  void PerguntarAdiantamentoAoSair(const fw::TnField& campo);
  void ChecarCNPJCedenteAoSair();
  void ConfigurarParametrosGlobais(const fw::TnField* campo);
  void ChecarSituacaoESocial();
  void ChecarMudancaDataAdmissao();
  void LimparCamposSemUso();
  void ChecarCedenteEBanco();
  void ChecarRegimePrevidencia();
  void ChecarInscricaoOrigem();
  void ChecarVerdeAmarelo();
  void AcompanharExameAdmissional(fw::TnDelta& delta, fw::TnUpdateKind kind, bool admissaoMudou);
  void MudarDataAdmissao(fw::TnDelta& delta);
  TnTipoContratoLido TipoContratoDaLinha() const;
  // What a chosen contract type, category or admission date fills in.
  void AplicarTipoContrato();
  void AplicarCategoria();
  void AcompanharOpcaoFGTS(const fw::TnField& admissao);
  std::string PISDaPessoa() const;
  // The read-only texts beside the form: the ends of the experience term
  // and of its prorogation, the situation in force today, and the status
  // bar's last save and origin of the row.
  void CalcularExibicoes();
  std::string NomeUsuario(const fw::TnField& usuario);

  std::map<int, std::string> nomesUsuario_;

  TnRetificarAlteracao retificar_{"Retificar Alteração Contratual"};
  std::unique_ptr<bookkeeping::TneSocialLabelStatus> statusEsocial_;
  // The GPS tax of the contract and that of its 13th salary.
  // The staff platform's exporter: the send button, the pending marks after a save.
  std::shared_ptr<payroll::IExportacaoVex> exportacao_ = payroll::TnRuvExportacaoVex::New();
  std::array<payroll::TnControleImposto, 2> controlesImposto_{payroll::TnControleImposto(this), payroll::TnControleImposto(this)};
};

// The contract entry the retification of registration data lists as a
// detail of the person: the registry itself, its right the retification's.
class TnRuvDMFuncContratoDet : public TnRuvDMFuncContrato {
 public:
};

// The lookup twin: the company's contracts with the person's name and CPF.
class TnRuvDCFuncContrato : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMFuncContrato_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContrato_U
