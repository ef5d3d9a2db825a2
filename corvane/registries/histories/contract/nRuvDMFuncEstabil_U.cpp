#include "nRuvDMFuncEstabil_U.h"

#include <memory>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nEstabilidadeFuncionario_U.h"
#include "platform/payroll/rules/nFuncoesHistoricoFolha_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosFuncEstabil{.categoria = menu::kHistoricos,
                                          .caption = "Estabilidades - Históricos",
                                          .ordem = 50,
                                          .tabela = "FUNCESTABIL",
                                          .sql =
                                              "SELECT T.* FROM FUNCESTABIL T ORDER BY T.CODIGOEMPRESA, "
                                              "T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFuncEstabil = ConsultaDe(
    kFatosFuncEstabil,
    {.categoria = menu::kConsultaHistoricos,
     .caption = "Estabilidade do Funcionário",
     .ordem = 50,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAINICIAL, T.DATAFINAL, T.CODIGOESTABIL, "
            "T.CODIGOMOTIVO FROM FUNCESTABIL T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
            "C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL",
     .criarMenu = false});

constexpr std::int16_t kOrigemDigitadoFuncEstabil = 2;

// Codes start at 1; no value is no code.
bool CodigoValido(const TnValor& v) { return !v.EhNulo() && v.ComoInt64() >= 1; }

TnData DataDoCampo(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }

}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDMFuncEstabil::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCDSDataInicial::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoria();
}

void TnRuvDMFuncEstabil::DepoisConfigurar() {
  TnRuvDMCDSDataInicial::DepoisConfigurar();
  AplicarModoDetalhe(true);
}

// Only the stability kinds the company enabled are offered.
void TnRuvDMFuncEstabil::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnRuvDMCDSDataInicial::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOESTABIL")) return;
  filtro = TnEstabilEmpresa(Empresa().EhNulo() ? 0 : Empresa().ComoInteger()).PegarFiltro(filtro);
}

// ---------------------------------------------------------------- checks

// The codes are told in their own order before the lookups look them up;
// then the period itself and, last, the contract's other periods.
void TnRuvDMFuncEstabil::ValidarDado() {
  ChecarCodigos();
  TnRuvDMCDSDataInicial::ValidarDado();
  ChecarPeriodo();
  ChecarSobreposicao();
}

void TnRuvDMFuncEstabil::ChecarCodigos() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!CodigoValido(Empresa())) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  if (!CodigoValido(ds.FieldByName("CODIGOESTABIL").Valor())) throw EnField("CODIGOESTABIL", kMsgEstabilidadeInvalida);
  if (!CodigoValido(Contrato())) throw EnField("CODIGOFUNCCONTR", kMsgContratoInvalido);
  if (!CodigoValido(ds.FieldByName("CODIGOMOTIVO").Valor())) throw EnField("CODIGOMOTIVO", kMsgMotivoInvalido);
}

// The end is compared first: a period ending before it starts is refused as
// such, whatever its start.
void TnRuvDMFuncEstabil::ChecarPeriodo() const {
  const TnData inicio = DataInicial(), fim = DataDoCampo(nClientDataSet().FieldByName("DATAFINAL"));
  if (!fim.EhZero() && inicio > fim) throw EnField("DATAINICIAL", kMsgDataFinalMenorInicial);
  ChecarDataInicialAdmissao();
}

void TnRuvDMFuncEstabil::ChecarSobreposicao() const {
  ValidarFuncionarioPossuiEstabilidade(Empresa().ComoInteger(), Contrato().ComoInteger(),
                                       DataDoCampo(nClientDataSet().FieldByName("DATAFINAL")), DataInicial());
}

// A period first written by another subsystem (a leave, the vacation side)
// becomes typed once it is saved here; its leave link stays.
void TnRuvDMFuncEstabil::nClientDataSetBeforePost() {
  TnRuvDMCDSDataInicial::nClientDataSetBeforePost();
  CarimbarAuditoria();
}

void TnRuvDCFuncEstabil::ConfigurarTabela() {
  TnRuvDCCDSDataInicial::ConfigurarTabela();
  TnClientDataSet& ds = nClientDataSet();
  ds.AddIndex("Nome / Data Inicial", "CODIGOEMPRESA;NOMEFUNC;DATAINICIAL");
  ds.AddIndex("Nome / Estabilidade", "CODIGOEMPRESA;NOMEFUNC;CODIGOESTABIL;DATAINICIAL");
  ds.AddIndex("Contrato / Estabilidade", "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTABIL;DATAINICIAL");
}

// ---------------------------------------------------------------- appending without a screen

namespace {

// A module made by its class, as the registry makes one, but owned here: no
// form, no person, not among the open instances (a refresh by class name
// passes it over).
class TnModuloProprio {
 public:
  explicit TnModuloProprio(std::string_view classe) {
    const TnMetaClasse* meta = TnRegistroClasse::Processo().Encontrar(classe);
    if (!meta) throw ERegistroClasse("Classe não registrada: " + std::string(classe));
    std::unique_ptr<TnDM> dm = meta->Criar();
    dm_.reset(dynamic_cast<TnDMClientDataSet*>(dm.get()));
    if (!dm_) throw ERegistroClasse("Classe sem conjunto de dados: " + std::string(classe));
    dm.release();
    dm_->DefinirIdentidade({.classe = meta->Nome(), .meta = meta});
    const TnModosHost host = ModosHostAtual();
    dm_->DefinirModos({.semForm = true,
                       .web = host.web || host.httpExe,
                       .headless = true,
                       .cloud = host.cloud,
                       .httpExe = host.httpExe,
                       .modoTeste = host.modoTeste});
    dm_->AfterConstruction();
    criado_ = true;
  }
  ~TnModuloProprio() {
    if (criado_) dm_->DataModuleDestroy();
  }
  TnModuloProprio(const TnModuloProprio&) = delete;
  TnModuloProprio& operator=(const TnModuloProprio&) = delete;
  TnDMClientDataSet& operator*() const { return *dm_; }

 private:
  std::unique_ptr<TnDMClientDataSet> dm_;
  bool criado_ = false;
};

}  // namespace

namespace {

// The contract has a period starting on that date: in the module's rows or,
// beyond its selection, in the table.
bool PeriodoExiste(TnClientDataSet& ds, const TnPeriodoEstabilidade& periodo) {
  TnValores valores;
  valores.push_back(TnValor(periodo.codigoEmpresa));
  valores.push_back(TnValor(periodo.codigoFuncContr));
  valores.push_back(TnValor(periodo.inicio));
  TnParametros chave;
  chave.Adicionar("CODIGOEMPRESA", valores[0]).Adicionar("CODIGOFUNCCONTR", valores[1]);
  chave.Adicionar("DATAINICIAL", valores[2]);
  return ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL", valores) ||
         PegarTemRegistro("FUNCESTABIL", "DATAINICIAL",
                          "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
                          "DATAINICIAL = :DATAINICIAL",
                          chave);
}

// The row as the vacation side types it, in its order.
void DigitarPeriodo(TnClientDataSet& ds, const TnPeriodoEstabilidade& periodo) {
  ds.Append();
  ds.FieldByName("CODIGOEMPRESA").DefinirValor(static_cast<std::int16_t>(periodo.codigoEmpresa));
  ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(periodo.codigoFuncContr);
  ds.FieldByName("DATAINICIAL").DefinirValor(periodo.inicio);
  ds.FieldByName("CODIGOESTABIL").DefinirValor(static_cast<std::int16_t>(periodo.codigoEstabil));
  ds.FieldByName("DATAFINAL").DefinirValor(DataFinalEstabilidade(periodo.inicio, periodo.dias));
  ds.FieldByName("CODIGOMOTIVO").DefinirValor(static_cast<std::int16_t>(periodo.codigoMotivo));
  ds.FieldByName("ORIGEMDADO").DefinirValor(kOrigemDigitadoFuncEstabil);
  ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
  ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
}

}  // namespace

bool AcrescentarPeriodoEstabilidade(const TnPeriodoEstabilidade& periodo) {
  TnModuloProprio modulo(kClasseFuncEstabil);
  TnDMClientDataSet& dm = *modulo;
  if (PeriodoExiste(dm.nClientDataSet(), periodo)) return false;
  try {
    DigitarPeriodo(dm.nClientDataSet(), periodo);
    dm.Gravar();
  } catch (...) {
    dm.Cancelar();
    throw;
  }
  return true;
}

namespace {

void AoIniciarFuncEstabil() {
  RegistrarFuncoesHistoricoFolha();
  RegistrarFuncoesEstabilidade();
}

void AoFinalizarFuncEstabil() { DesregistrarFuncoesEstabilidade(); }

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncEstabil_U {
namespace {
constexpr const char* kTextoFuncEstabilDel2 =
    "DELETE FROM FUNCESTABIL WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "DATAAFAST = :DATAAFAST AND SEQAFAST = :SEQAFAST";
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLFuncEstabilDel2, kTextoFuncEstabilDel2}},
                                    .aoIniciar = corvane::AoIniciarFuncEstabil,
                                    .aoFinalizar = corvane::AoFinalizarFuncEstabil},
                                   fw::Classe<corvane::TnRuvDMFuncEstabil>(corvane::kFatosFuncEstabil),
                                   fw::Classe<corvane::TnRuvDCFuncEstabil>(corvane::kFatosConsultaFuncEstabil));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncEstabil_U
