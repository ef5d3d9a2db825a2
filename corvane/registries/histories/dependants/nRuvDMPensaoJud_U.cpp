#include "nRuvDMPensaoJud_U.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMDependente_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nRegrasDependente_U.h"
#include "platform/payroll/rules/nServicosCadastro_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kClasseDMPensaoJud = "TnRuvDMPensaoJud";

constexpr TnFatosClasse kFatosPensaoJud{
    .categoria = menu::kFuncionariosCadastros,
    .caption = "Pensão Judicial",
    .ordem = 45,
    .tabela = "PENSAOJUD",
    .sql = "SELECT T.* FROM PENSAOJUD T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOBENEF"};

// The base's pages, one per pay kind, in the order the form shows them.
struct TnPaginaPensao {
  const char* classe;
  const char* nome;
  const char* titulo;
};
constexpr TnPaginaPensao kPaginas[] = {
    {"TnRuvDMPensaoJudEv", "PensaoJudEv", "Eventos da Pensão Judicial - Normal"},
    {"TnRuvDMPensaoJudEvFerias", "PensaoJudEvFerias", "Eventos da Pensão Judicial - Férias"},
    {"TnRuvDMPensaoJudEv13Sal", "PensaoJudEv13Sal", "Eventos da Pensão Judicial - 13º Salário"},
    {"TnRuvDMPensaoJudEvPLR", "PensaoJudEvPLR", "Eventos da Pensão Judicial - PLR"},
    {"TnRuvDMPensaoJudEvFeriasRecisao", "PensaoJudEvFeriasRecisao", "Eventos da Pensão Judicial - Férias Recisão"},
    {"TnRuvDMPensaoJudEvAdtoSal", "PensaoJudEvAdtoSal", "Eventos da Pensão Judicial - Adto. Salarial"},
    {"TnRuvDMPensaoJudEvAbonoSal", "PensaoJudEvAbonoSal", "Eventos da Pensão Judicial - Abono Salarial"},
};

constexpr int kModoDinheiro = 1;
constexpr int kModoCheque = 2;
constexpr int kModoBancario = 3;

std::string TextoDePensaoJud(const TnField& f) { return f.EhNulo() ? std::string() : std::string(ApararEspacos(f.ComoString())); }
bool SemCPF(const TnField& cpf) { return cpf.EhNulo() || TextoDePensaoJud(cpf).empty() || TextoDePensaoJud(cpf) == kCPFNaoInformado; }

void Limpar(TnField& f) {
  if (!f.EhNulo()) f.Clear();
}

}  // namespace

bool NumeroContaInformado(const std::string& conta) {
  for (char c : conta)
    if (c != '0' && c != ' ' && c != '-' && c != '.') return true;
  return false;
}

std::string TnRuvDMPensaoJud::PegarVerificaSelecao() const { return kSelecaoDependentes; }

// The pages are declared in every mode, so that a deleted alimony always
// takes its pay items (nDataSetProviderAfterUpdateRecord does it too).
void TnRuvDMPensaoJud::DataModuleCreate() {
  TnRuvDMOrdemEventosPensao::DataModuleCreate();
  // A birth date missing with no CPF is told by the row checks in their own
  // words; with a CPF the table still refuses it.
  nClientDataSet().FieldByName("DATANASC").Required = false;
  for (const TnPaginaPensao& p : kPaginas)
    if (nFindClass(p.classe))
      AddInfoDetalhe({.classe = p.classe,
                      .camposMestre = kChavePensaoJud,
                      .camposDetalhe = kChavePensaoJud,
                      .nome = p.nome,
                      .titulo = p.titulo});
}

void TnRuvDMPensaoJud::DepoisConfigurar() {
  TnRuvDMOrdemEventosPensao::DepoisConfigurar();
  TnActionList& lista = ActionsDataSet();
  CriarToolButton(lista, "OrdenarEventos", "Ordenar Eventos",
                  {.imageIndex = 63, .shortCut = "F6", .onExecute = [this](TnAction&) { OrdenarEventos(); }});
  CriarToolButton(lista, "ConsultarCEP", "Consultar CEP", {.onExecute = [this](TnAction&) { ConsultarCEP(); }});
  // The process's own right decides (CriarActAbrirProcesso checks it).
  TnAction& duplicar = CriarActAbrirProcesso(
      *this, {"DuplicarPensao", "Duplicar eventos", kClasseDuplicarPensaoJudEv, kChavePensaoJud,
              "PCODIGOEMPRESADESTINO;PCODIGOFUNCCONTRDESTINO;PCODIGOBENEFDESTINO"});
  duplicar.SetHint("Duplicar eventos com base em outro funcionário").SetImageIndex(124);
  CorrigirDisplayLabel("PARENTESCO");
  CriarAcaoImprimir(*this, "nruvRRPensaoJud");
}

// ---------------------------------------------------------------- automatic values

void TnRuvDMPensaoJud::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMOrdemEventosPensao::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!campo || IguaisSemCaixa(campo->Nome(), "CPFBENEF")) FormatarCPF(campo == nullptr);
  if (!ds.EmEdicao()) return;
  for (const char* nome : {"PERPGTO", "MODOPGTO", "TIPOPGTO"})
    if (ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).DefinirValor(static_cast<std::int16_t>(1));
}

// The CPF is kept masked; "000.000.000-00" stands for none.
void TnRuvDMPensaoJud::FormatarCPF(bool doDataSet) {
  TnClientDataSet& ds = nClientDataSet();
  TnField& cpf = ds.FieldByName("CPFBENEF");
  if (cpf.EhNulo() || TextoDePensaoJud(cpf).empty() || !ds.EmEdicao()) return;
  const std::string formatado = FormatarInscrFederal(tifCPF, TextoDePensaoJud(cpf));
  if (formatado != cpf.ComoString()) cpf.DefinirValor(formatado);
  if (formatado == kCPFNaoInformado || ValidarInscrFederal(tifCPF, formatado)) return;
  if (doDataSet) throw EnField("CPFBENEF", kMsgCPFInvalido);
  throw std::runtime_error(kMsgCPFInvalido);
}

void TnRuvDMPensaoJud::nClientDataSetDefIntExit(TnField& campo) {
  TnRuvDMOrdemEventosPensao::nClientDataSetDefIntExit(campo);
  if (IguaisSemCaixa(campo.Nome(), "CPFBENEF")) ChecarConfigurarAutoValor(campo);
}

// ---------------------------------------------------------------- checks

void TnRuvDMPensaoJud::ValidarDado() {
  TnRuvDMOrdemEventosPensao::ValidarDado();
  FormatarCPF(true);
  ChecarModoPagamento();
  ChecarCodigos();
  ChecarValores();
  ChecarDatas();
  ChecarCPFPelaIdade();
  ChecarNascimento();
}

// What the payment mode does not use is cleared; what it uses is asked.
void TnRuvDMPensaoJud::ChecarModoPagamento() {
  TnClientDataSet& ds = nClientDataSet();
  const int modo = InteiroOuZero(ds.FieldByName("MODOPGTO"));
  if (modo == kModoCheque || modo == kModoBancario) {
    if (InteiroOuZero(ds.FieldByName("CODIGOBANCO")) < 1) throw EnField("CODIGOBANCO", kMsgBancoInvalido);
  } else {
    Limpar(ds.FieldByName("CODIGOBANCO"));
  }
  if (modo < kModoDinheiro || modo > kModoBancario) throw EnField("MODOPGTO", kMsgModoPagamentoInvalido);
  if (modo != kModoBancario) {
    for (const char* campo : {"DIGITOCONTA", "NUMEROAGENCIA", "NUMEROCONTA", "TIPOCONTA"}) Limpar(ds.FieldByName(campo));
    return;
  }
  if (InteiroOuZero(ds.FieldByName("NUMEROAGENCIA")) < 1) throw EnField("NUMEROAGENCIA", kMsgAgenciaInvalida);
  if (!NumeroContaInformado(TextoDePensaoJud(ds.FieldByName("NUMEROCONTA")))) throw EnField("NUMEROCONTA", kMsgContaInvalida);
  const int tipoConta = InteiroOuZero(ds.FieldByName("TIPOCONTA"));
  if (tipoConta < 1 || tipoConta > 6) throw EnField("TIPOCONTA", kMsgTipoContaInvalido);
}

void TnRuvDMPensaoJud::ChecarCodigos() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOBENEF")) < 1) throw EnField("CODIGOBENEF", kMsgBeneficiadoInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) < 1) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) < 1) throw EnField("CODIGOFUNCCONTR", kMsgContratoInvalido);
}

void TnRuvDMPensaoJud::ChecarValores() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& valor = ds.FieldByName("PERCVALOR");
  if (valor.EhNulo() || valor.ComoDouble() <= 0) throw EnField("PERCVALOR", kMsgPercValorInvalido);
  const int periodo = InteiroOuZero(ds.FieldByName("PERPGTO"));
  if (periodo < 1 || periodo > 3) throw EnField("PERPGTO", kMsgPeriodoPagamentoInvalido);
  const int tipo = InteiroOuZero(ds.FieldByName("TIPOPGTO"));
  if (tipo < 1 || tipo > 2) throw EnField("TIPOPGTO", kMsgTipoPagamentoInvalido);
}

// Told in a dialog; the save is then abandoned silently.
void TnRuvDMPensaoJud::ChecarDatas() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const TnField& inicial = ds.FieldByName("DATAINICIAL");
  const TnField& final = ds.FieldByName("DATAFINAL");
  if (inicial.EhNulo() || final.EhNulo()) return;
  if (final.ComoData() < inicial.ComoData()) {
    nMessageDlg(kMsgDataFinalPensao, TnTipoDialogo::Erro, {"OK"});
    Abort();
  }
}

// From the company's CPF age on, a beneficiary has a CPF.
void TnRuvDMPensaoJud::ChecarCPFPelaIdade() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData nascimento = DataOuZero(ds.FieldByName("DATANASC"));
  if (nascimento.EhZero()) return;
  const int idadeCPF = TneSocialUtil::IdadeObrigatoriaCPFDependente(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")));
  if (payroll::CalcularIdadeAnos(nascimento) >= idadeCPF && SemCPF(ds.FieldByName("CPFBENEF")))
    throw EnField("CPFBENEF", kMsgCPFBeneficiarioObrigatorio);
}

void TnRuvDMPensaoJud::ChecarNascimento() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData nascimento = DataOuZero(ds.FieldByName("DATANASC"));
  if (SemCPF(ds.FieldByName("CPFBENEF")) && nascimento.EhZero()) throw EnField("DATANASC", kMsgNascimentoSemCPF);
  if (!nascimento.EhZero()) ChecarFaixaNascimento(nascimento);
}

// ---------------------------------------------------------------- saving and deleting

// Only a change of an existing row's payment type decides the pay-item order.
void TnRuvDMPensaoJud::nClientDataSetBeforePost() {
  TnRuvDMOrdemEventosPensao::nClientDataSetBeforePost();
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit) return;
  const TnField& tipo = ds.FieldByName("TIPOPGTO");
  if (!(tipo.Valor() == tipo.OldValue())) MarcarOrdemEventos();
}

void TnRuvDMPensaoJud::nClientDataSetBeforeDelete() {
  TnRuvDMOrdemEventosPensao::nClientDataSetBeforeDelete();
  if (nMessageDlg(kMsgExcluirPensao, TnTipoDialogo::Aviso, {"Sim", "Não"}) != 0) Abort();
}

// The beneficiary's pay items of every kind go with the alimony, in the
// save's transaction, whether or not its pages are open.
void TnRuvDMPensaoJud::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnRuvDMOrdemEventosPensao::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind != TnUpdateKind::ukDelete) return;
  ExecutarSQLDireto(
      "DELETE FROM PENSAOJUDEV WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
      "CODIGOBENEF = :CODIGOBENEF",
      {{"CODIGOEMPRESA", PegarValorDelta(delta, "CODIGOEMPRESA")},
       {"CODIGOFUNCCONTR", PegarValorDelta(delta, "CODIGOFUNCCONTR")},
       {"CODIGOBENEF", PegarValorDelta(delta, "CODIGOBENEF")}});
}

// ---------------------------------------------------------------- web client

std::string TnRuvDMPensaoJud::PegarJsonConfigExtra() {
  const bool utilPPP = PegarConfigESocialEmpresa(PegarEmpresaAtiva(), DataReferenciaConfiguracao()).utilizaPPP;
  return nlohmann::json{{"gUtilPPP", utilPPP}, {"eSocialLigado", true}}.dump();
}

void TnRuvDMPensaoJud::ConsultarCEP() {
  PreencherEnderecoPeloCEP(*this, {.cep = "CEPBENEF",
                                   .tipoLograd = "CODIGOTIPOLOGRAD",
                                   .logradouro = "ENDERBENEF",
                                   .complemento = "COMPLENDER",
                                   .bairro = "BAIRROBENEF",
                                   .siglaEstado = "SIGLAESTADO",
                                   .codigoMunic = "CODIGOMUNIC"});
}

}  // namespace corvane

namespace nRuvDMPensaoJud_U {
namespace {

std::string ConfigExtra(fw::TnDM& dm, std::string_view) {
  return dynamic_cast<corvane::TnRuvDMPensaoJud&>(dm).PegarJsonConfigExtra();
}

void AoIniciar() { fw::RegistrarMetodoCloud(corvane::kClasseDMPensaoJud, "PegarJsonConfigExtra", fw::TnEfeitoMetodo::Le, ConfigExtra); }
void AoFinalizar() { fw::DesregistrarMetodoCloud(corvane::kClasseDMPensaoJud, "PegarJsonConfigExtra"); }

const fw::TnUnidadeModulo kUnidade({.aoIniciar = AoIniciar, .aoFinalizar = AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMPensaoJud>(corvane::kFatosPensaoJud));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPensaoJud_U
