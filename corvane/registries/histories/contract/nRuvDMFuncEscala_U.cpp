#include "nRuvDMFuncEscala_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nFuncoesLeiauteESocial_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nEscalaJornada_U.h"
#include "platform/payroll/rules/nFuncoesHistoricoFolha_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"
#include "platform/payroll/rules/nValidaCategESocialVsVinculoHorario_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kClasseFuncEscala = "TnRuvDMFuncEscala";

// The schedule row in force on a date, with the columns a new row is
// compared with and the workday type a new row takes.
constexpr const char* kTextoFuncEscala01 =
    "SELECT {LIMIT(0, 1)} E.DATAINICIAL, E.CODIGOESCALA, E.TIPOJORNADA FROM FUNCESCALA E "
    "WHERE E.CODIGOEMPRESA = :CODIGOEMPRESA AND E.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "E.DATAINICIAL <= :DATAINICIAL ORDER BY E.DATAINICIAL DESC";
// The calculation periods whose per-employee data took this schedule row.
constexpr const char* kTextoFuncPerCalculo03 =
    "SELECT DISTINCT FP.CODIGOPERCALCULO FROM FUNCPERCALCULO FP WHERE FP.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "FP.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND FP.DATAESCALA = :DATAINICIAL ORDER BY FP.CODIGOPERCALCULO";

constexpr TnFatosClasse kFatosFuncEscala{.categoria = menu::kHistoricos,
                                         .caption = "Escalas",
                                         .ordem = 40,
                                         .tabela = "FUNCESCALA",
                                         .sql = "SELECT T.* FROM FUNCESCALA T ORDER BY T.CODIGOEMPRESA, "
                                                "T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosFuncEscalaDet{.categoria = menu::kHistoricos,
                                            .caption = "Escalas",
                                            .ordem = 40,
                                            .direito = TnDireitoClasse::EmprestadoDe,
                                            .direitoDe = kClasseRetificacaoContrato,
                                            .web = false,
                                            .tabela = kFatosFuncEscala.tabela,
                                            .sql = kFatosFuncEscala.sql};
constexpr TnFatosClasse kFatosConsultaFuncEscala = ConsultaDe(
    kFatosFuncEscala,
    {.categoria = menu::kConsultaHistoricos,
     .caption = "Escala do Funcionário",
     .ordem = 40,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAINICIAL, T.CODIGOESCALA, T.CODIGOMOTIVO "
            "FROM FUNCESCALA T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = "
            "T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL",
     .criarMenu = false});

}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDMFuncEscala::DepoisConfigurar() {
  TnRuvDMCDSDataInicial::DepoisConfigurar();
  AplicarModoDetalhe(false);
}

void TnRuvDMFuncEscala::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCDSDataInicial::ConfigurarAutoValor(campo);
  if (campo) return;
  GravarTipoAlteracaoeSocial();
  CarimbarAuditoria();
}

void TnRuvDMFuncEscala::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnRuvDMCDSDataInicial::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOESCALA"))
    filtro = TnEscalaEmpresa(Empresa().EhNulo() ? 0 : Empresa().ComoInteger()).PegarFiltro(filtro);
}

// As a detail, an empty start date proposes the master's admission.
void TnRuvDMFuncEscala::nClientDataSetDefIntEnter(TnField& campo) {
  TnRuvDMCDSDataInicial::nClientDataSetDefIntEnter(campo);
  ProporAdmissaoDoMestre(*this, campo);
}

void TnRuvDMFuncEscala::nClientDataSetChange(TnField& campo) {
  TnRuvDMCDSDataInicial::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR") || IguaisSemCaixa(campo.Nome(), "DATAINICIAL"))
    ProporTipoJornada();
  if (IguaisSemCaixa(campo.Nome(), "CODIGOESCALA")) PreencherDescricaoJornada();
}

// On the simplified layout the event carries the journey's description: a
// new schedule proposes the one its days and times give.
void TnRuvDMFuncEscala::PreencherDescricaoJornada() {
  TnClientDataSet& ds = nClientDataSet();
  const int escala = InteiroOuZero(ds.FieldByName("CODIGOESCALA"));
  if (!ds.EmEdicao() || escala <= 0 || !TneSocialUtil::EhLeiauteSimplicado01_00_00(PegarEmpresaAtiva())) return;
  const TnEscalaJornada jornada{.codigoEscala = escala, .tipoJornada = InteiroOuZero(ds.FieldByName("TIPOJORNADA"))};
  TnListaEscalaDescricao lista;
  lista.AddEscala(jornada);
  lista.CarregarDescricoes();
  ds.FieldByName("DESCRTIPOJORNADA").DefinirValor(lista.PegarDescricao(jornada));
}

// The workday type is not part of what a schedule says: a new row keeps the
// one of the row in force before it, which the person may change.
void TnRuvDMFuncEscala::ProporTipoJornada() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& tipo = ds.FieldByName("TIPOJORNADA");
  if (ds.State() != TnDataSetState::dsInsert || InteiroOuZero(tipo) != 0 || Empresa().EhNulo() || Contrato().EhNulo() ||
      DataInicial().EhZero())
    return;
  auto anterior = ExecutarSQL(kSQLFuncEscala01,
                              {{"CODIGOEMPRESA", Empresa()},
                               {"CODIGOFUNCCONTR", Contrato()},
                               {"DATAINICIAL", DataInicial().SomarDias(-1)}});
  if (!anterior->IsEmpty() && !anterior->FieldByName("TIPOJORNADA").EhNulo())
    tipo.DefinirValor(anterior->FieldByName("TIPOJORNADA").Valor());
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncEscala::ValidarDado() {
  TnRuvDMCDSDataInicial::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  ChecarTipoContratoDuracao();
  if (Empresa().EhNulo() || Empresa().ComoInteger() < 1) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  const int escala = InteiroOuZero(ds.FieldByName("CODIGOESCALA"));
  if (escala < 1) throw EnField("CODIGOESCALA", kMsgEscalaInvalida);
  ChecarEmpresaEContrato();
  if (InteiroOuZero(ds.FieldByName("CODIGOMOTIVO")) < 1) throw EnField("CODIGOMOTIVO", kMsgMotivoInvalido);
  ChecarDataInicialAdmissao();
  if (EhHorarioInativo(Empresa().ComoInteger(), escala)) throw EnField("CODIGOESCALA", kMsgEscalaInativa);
  ChecarTipoJornada();
  TnValidaCategESocialVsVinculoHorario::New().Validar(Empresa().ComoInteger(), Contrato().ComoInteger(), escala);
  const TnValor categoria = PegarValorCampo("FUNCCONTRATO", "CATEGESOCIAL", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                            {{"E", Empresa()}, {"C", Contrato()}});
  const std::string erro = ChecarTempoParcialCategoria(categoria.EhNulo() ? 0 : categoria.ComoInteger(),
                                                       InteiroOuZero(ds.FieldByName("TEMPOPARCIAL")));
  if (!erro.empty()) throw std::runtime_error(erro);
}

// Types 2 to 7 and 9 are the simplified layout's; 1 was the earlier one's
// and 7 is the simplified layout's own.
void TnRuvDMFuncEscala::ChecarTipoJornada() const {
  const int tipo = InteiroOuZero(nClientDataSet().FieldByName("TIPOJORNADA"));
  ChecarTipoJornadaLeiaute(tipo, Importacao(), TneSocialUtil::EhLeiauteSimplicado01_00_00(Empresa().ComoInteger()));
}

void TnRuvDMFuncEscala::nClientDataSetBeforePost() {
  TnRuvDMCDSDataInicial::nClientDataSetBeforePost();
  ConfirmarHistoricoRepetido(kSQLFuncEscala01, {"CODIGOESCALA"});
}

void TnRuvDMFuncEscala::nClientDataSetBeforeDelete() {
  TnRuvDMCDSDataInicial::nClientDataSetBeforeDelete();
  ChecarExclusaoDataAdmissao();
  ChecarPeriodosCalculo(kSQLFuncPerCalculo03);
  AvisarEventoExclusao();
}

// ---------------------------------------------------------------- saving

// The schedule and each distinct timetable it uses, once each.
void TnRuvDMFuncEscala::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnRuvDMCDSDataInicial::nDataSetProviderAfterUpdateRecord(delta, kind);
  TnDMConexao& conexao = Contexto().Conexao();
  const int empresa = PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger();
  const TnValor escala = PegarValorDelta(delta, "CODIGOESCALA");
  if (escala.EhNulo()) return;
  CadastrarNaEmpresa(conexao, empresa, "ESCALAEMPRESA", "CODIGOESCALA", escala.ComoInt64());
  auto horarios = ExecutarSQL(conexao, "SELECT DISTINCT D.CODIGOHORARIO FROM ESCALADETALHE D WHERE D.CODIGOESCALA = :S",
                              {{"S", escala}});
  for (horarios->First(); !horarios->Eof(); horarios->Next())
    CadastrarNaEmpresa(conexao, empresa, "HORARIOEMPRESA", "CODIGOHORARIO", horarios->Fields(0).ComoInt64());
}

namespace {

void AoIniciarFuncEscala() {
  RegistrarFuncoesHistoricoFolha();
  RegistrarFuncoesLeiauteESocial();
  RegistrarFuncoesEscalaJornada();
  PublicarMetodosHistorico(kClasseFuncEscala, nullptr);
}

void AoFinalizarFuncEscala() { RemoverMetodosHistorico(kClasseFuncEscala); }

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncEscala_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLFuncEscala01, corvane::kTextoFuncEscala01},
                                             {corvane::kSQLFuncPerCalculo03, corvane::kTextoFuncPerCalculo03}},
                                    .aoIniciar = corvane::AoIniciarFuncEscala,
                                    .aoFinalizar = corvane::AoFinalizarFuncEscala},
                                   fw::Classe<corvane::TnRuvDMFuncEscala>(corvane::kFatosFuncEscala),
                                   fw::Classe<corvane::TnRuvDMFuncEscalaDet>(corvane::kFatosFuncEscalaDet),
                                   fw::Classe<corvane::TnRuvDCFuncEscala>(corvane::kFatosConsultaFuncEscala));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncEscala_U
