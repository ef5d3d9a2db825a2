#include "nRuvDMEventoFixo_U.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nSingleton_U.h"
#include "nRuvOEventosFixoVariavel_U.h"
#include "nRuvValidacoesEventos_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nControleUsuario_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"
#include "platform/payroll/rules/nRegrasLancamento_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"
#include "platform/payroll/rules/nRuvUtilEventoCodBenef_U.h"
#include "platform/payroll/rules/nRuvUtilPrevidenciaComplementar_U.h"
#include "platform/payroll/rules/nRuvUtilRubricaESocial_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr const char* kClasseEventoFixo = "TnRuvDMEventoFixo";

constexpr TnFatosClasse kFatosEventoFixo{
    .categoria = menu::kEventosFixos,
    .caption = "Eventos Fixos",
    .ordem = 10,
    .tabela = "EVENTOFIXO",
    .sql = "SELECT T.* FROM EVENTOFIXO T ORDER BY T.CODIGOEMPRESA, T.SEQ, T.CODIGOFUNCCONTR"};

constexpr TnFatosClasse kFatosConsultaEventoFixo = ConsultaDe(
    kFatosEventoFixo,
    {.categoria = menu::kConsultaEventosFixos,
     .caption = "Eventos Fixos",
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.CODIGOEVENTO, E.DESCREVENTO, T.SEQ, "
            "T.REFEREVENTO, T.VALOREVENTO, T.CODIGOOUTEMP, O.INSCRFEDERAL, T.CODIGOCENTROCUSTO, "
            "T.CODIGOPROFTIPOAULA, T.COMPETINICIAL, T.COMPETFINAL, T.ORIGEMDADO "
            "FROM EVENTOFIXO T "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "JOIN EVENTO E ON E.CODIGOEVENTO = T.CODIGOEVENTO "
            "LEFT JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = T.CODIGOOUTEMP "
            "ORDER BY T.CODIGOEMPRESA, T.SEQ, T.CODIGOFUNCCONTR"});

constexpr const char* kVerificaSelecao = kVerificaSelecaoEventoFixo;

}  // namespace

// An open-ended entry passes any lowest last competence.
std::optional<std::string> CondicaoCompetFinalAberta(const TnNomeSelecao& nome, const std::string& alias) {
  if (nome.operador != ">=" || !IguaisSemCaixa(nome.campo, "COMPETFINAL")) return std::nullopt;
  const std::string coluna = (alias.empty() ? std::string() : alias + ".") + "COMPETFINAL";
  return "(" + coluna + ">=:" + nome.nome + " OR " + coluna + " IS NULL)";
}

// The selection publishes the lowest last competence as a text.
void TiparCompetFinal(TnParametros& parametros) {
  if (parametros.PorPosicao()) return;
  for (const TnParametro& p : std::vector<TnParametro>(parametros.Nomeados())) {
    if (!IguaisSemCaixa(p.nome, "CompetFinal_MAIORIGUAL") || p.valor.Tipo() != TnTipoCampo::String) continue;
    try {
      parametros.Adicionar(p.nome, p.valor.Converter(TnDefTipo{TnTipoCampo::Date}));
    } catch (const EConvertError&) {
      throw EDatabaseError("Data inválida na seleção " + p.nome + ": " + p.valor.ComoString());
    }
  }
}

// ---------------------------------------------------------------- selection

std::string TnRuvDMEventoFixo::PegarVerificaSelecao() const { return kVerificaSelecao; }

std::optional<std::string> TnRuvDMEventoFixo::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (auto aberta = CondicaoCompetFinalAberta(nome, alias)) return aberta;
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDMEventoFixo::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMClientDataSetRescisao::PrepararSQL(sql, parametros);
  TiparCompetFinal(parametros);
}

std::string TnRuvDCEventoFixo::PegarVerificaSelecao() const { return kVerificaSelecao; }

void TnRuvDCEventoFixo::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  RotularColunasConsulta(*this, campo);
}

void TnRuvDCEventoFixo::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMConsulta::PrepararSQL(sql, parametros);
  TiparDatasSelecaoRescisao(parametros);
  TiparCompetFinal(parametros);
}

std::optional<std::string> TnRuvDCEventoFixo::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (auto aberta = CondicaoCompetFinalAberta(nome, alias)) return aberta;
  return CondicaoSelecaoRescisao(nome, "EVENTOFIXO", alias);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMEventoFixo::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  regras_.AoCriar(kRelatorioEventoFixo);
}

void TnRuvDMEventoFixo::DataModuleDestroy() {
  regras_.AoDestruir();
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

void TnRuvDMEventoFixo::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  regras_.ConfigurarValorCentroCusto();
  Horas().Ligar();
}

void TnRuvDMEventoFixo::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  regras_.LerChaves();
}

// ---------------------------------------------------------------- field configuration

void TnRuvDMEventoFixo::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  regras_.ConfigurarCampo(campo, true);
}

void TnRuvDMEventoFixo::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  regras_.ConfigurarOrigemDado(campo);
}

void TnRuvDMEventoFixo::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  regras_.AbrirEntradaNova();
}

// The pay-item lookup offers the company's user items; the other-company
// lookup leaves out the labour-hire companies.
void TnRuvDMEventoFixo::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisao::DepoisCriarFiltro(campo, filtro);
  regras_.FiltrarLookup(campo, filtro);
}

void TnRuvDMEventoFixo::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) {
    regras_.ChecarEventoInterno();
    ChecarConfigurarCampo(campo);
  } else if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR") || IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP")) {
    ChecarConfigurarCampo(campo);
  }
}

void TnRuvDMEventoFixo::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntExit(campo);
  regras_.ProporCentroCustoPadrao(campo);
}

// ---------------------------------------------------------------- saving

void TnRuvDMEventoFixo::ValidarDado() {
  ChecarRubricaESocial();
  regras_.ZerarCampoInativo(true);
  TnDMClientDataSetRescisao::ValidarDado();
  regras_.ChecarAcaoUsuario();
  if (!Importacao()) {
    regras_.ChecarEventoInterno();
    if (nClientDataSet().State() == TnDataSetState::dsInsert)
      regras_.ChecarDuplicidade("EVENTOFIXO",
                                "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOEVENTO = :V AND SEQ <> :S",
                                {{"E", Inteiro("CODIGOEMPRESA")}, {"C", Inteiro("CODIGOFUNCCONTR")},
                                 {"V", Inteiro("CODIGOEVENTO")}, {"S", Inteiro("SEQ")}});
    regras_.ChecarRateadoValorZero();
    regras_.ChecarPensao();
    regras_.ChecarCentroCustoAnalitico();
    regras_.ChecarCentroCustoEOutraEmpresa();
    ChecarTipoOutraEmpresa();
    regras_.ChecarTipoAulaObrigatorio(DataPublicada("gCompetCalculo"));
    regras_.ChecarContratoBaixado();
    ChecarEstrutura();
    regras_.ArredondarReferencia();
    // A declined overtime question ends the save silently, the row still in edit.
    if (!regras_.HoraExtraDentroDoLimite(InteiroPublicado("gCodigoPerCalculo"))) Abort();
    regras_.ChecarEventoInativo();
    regras_.ChecarLimiteInclusao();
  }
  regras_.ChecarCentroCustoPadrao();
  ChecarPrevidencia();
}

void TnRuvDMEventoFixo::ChecarPrevidencia() {
  const TnClientDataSet& ds = nClientDataSet();
  const auto competencia = [&](const char* c) { return ds.FieldByName(c).EhNulo() ? TnData() : ds.FieldByName(c).ComoData(); };
  TnRuvUtilPrevidenciaComplementar()
      .CodigoEmpresa(Inteiro("CODIGOEMPRESA"))
      .CodigoFuncContr(Inteiro("CODIGOFUNCCONTR"))
      .CompetenciaInicial(competencia("COMPETINICIAL"))
      .CompetenciaFinal(competencia("COMPETFINAL"))
      .Evento(Inteiro("CODIGOEVENTO"))
      .Modo(kModoPrevLancamentos)
      .ValidarCadastroEvento();
}

// In the save's transaction: the worker's earlier pension entries of the item
// end before the saved one.
void TnRuvDMEventoFixo::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSetRescisao::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukDelete) return;
  const auto inteiro = [&](std::string_view c) {
    const TnValor v = PegarValorDelta(delta, c);
    return v.EhNulo() ? 0 : v.ComoInteger();
  };
  TnRuvUtilPrevidenciaComplementar()
      .CodigoEmpresa(inteiro("CODIGOEMPRESA"))
      .CodigoFuncContr(inteiro("CODIGOFUNCCONTR"))
      .SequenciaEvento(inteiro("SEQ"))
      .Evento(inteiro("CODIGOEVENTO"))
      .AtualizarDatasEventosFixo(Contexto().Conexao());
}

void TnRuvDMEventoFixo::nClientDataSetBeforeDelete() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeDelete();
  regras_.ChecarAcaoUsuario();
}

// The item's rubric must be in force at the last competence.

void TnRuvDMEventoFixo::ChecarRubricaESocial() {
  const TnField& final = nClientDataSet().FieldByName("COMPETFINAL");
  TnRuvUtilRubricaESocial(TnRuvTabConsultaRubrica::Evento, Inteiro("CODIGOEVENTO"),
                          final.EhNulo() ? TnData() : final.ComoData(), true, TnRuvTipoValidaRubrica::Lancamento)
      .ExecutarValidacaoVigenciaESocial(final.Rotulo());
}

// The inactive one of reference and value is stored as 0; an empty one too.

void TnRuvDMEventoFixo::ChecarTipoOutraEmpresa() {
  payroll::ChecarTipoOutraEmpresa(Contexto().Conexao(), Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOOUTEMP"));
}

void TnRuvDMEventoFixo::ChecarEstrutura() {
  const std::string estrutura = regras_.CodigoEstrutura();
  if (EhEstruturaEmprestimoCredito(estrutura)) throw EnField("CODIGOEVENTO", kMsgEmprestimoCredito);
  if (estrutura.starts_with("03")) throw std::runtime_error(kMsgEventoFerias);
}

// ---------------------------------------------------------------- grid

std::string TnRuvDMEventoFixo::CorDaLinha(int linha) const { return regras_.CorDaLinha(linha); }

// ---------------------------------------------------------------- web client

std::string TnRuvDMEventoFixo::PegarConfigCodigoEvento(int /*codigoFuncContrato*/, int codigoEvento) {
  auto ds = ExecutarSQL("SELECT REFEREVENTO, CODIGOPROCED FROM EVENTO WHERE CODIGOEVENTO = :E", {{"E", codigoEvento}});
  std::string tipo, proced;
  if (!ds->IsEmpty()) {
    const TnField& r = ds->FieldByName("REFEREVENTO");
    const TnField& p = ds->FieldByName("CODIGOPROCED");
    tipo = r.EhNulo() ? std::string() : std::to_string(r.ComoInteger());
    proced = p.EhNulo() ? std::string() : std::to_string(p.ComoInteger());
  }
  DestruirSQL(ds);
  const char* mascara = tipo == "1" ? "000:00 hs" : tipo == "3" ? "#.##0,00 %" : "#.##0,00";
  nlohmann::ordered_json r;
  r["Maskara"] = mascara;
  r["REFEREVENTO"] = tipo;
  r["CODIGOPROCED"] = proced;
  return r.dump();
}

namespace {

// An argument the web client sends as a number or a text of digits; anything
// else is refused.
int ArgumentoInteiro(const nlohmann::json& args, const char* nome) {
  const auto it = args.find(nome);
  if (it == args.end() || it->is_null()) return 0;
  if (it->is_number_integer()) return it->get<int>();
  if (it->is_string()) {
    const std::string texto(ApararEspacos(it->get<std::string>()));
    std::size_t fim = 0;
    try {
      const int v = std::stoi(texto, &fim);
      if (fim == texto.size()) return v;
    } catch (const std::exception&) {
    }
  }
  throw std::invalid_argument(std::string("Parâmetro inválido: ") + nome);
}

std::string PegarConfigCodigoEventoWeb(TnDM&, std::string_view argumentosJSON) {
  const nlohmann::json args = argumentosJSON.empty() ? nlohmann::json::object() : nlohmann::json::parse(argumentosJSON);
  return TnRuvDMEventoFixo::PegarConfigCodigoEvento(ArgumentoInteiro(args, "ACodigoFuncContrato"),
                                                    ArgumentoInteiro(args, "ACodigoEvento"));
}

void AoIniciar() { RegistrarMetodoCloud(kClasseEventoFixo, "PegarConfigCodigoEvento", fw::TnEfeitoMetodo::Le, PegarConfigCodigoEventoWeb); }
void AoFinalizar() { DesregistrarMetodoCloud(kClasseEventoFixo, "PegarConfigCodigoEvento"); }

}  // namespace

}  // namespace corvane

namespace nRuvDMEventoFixo_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciar, .aoFinalizar = corvane::AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMEventoFixo>(corvane::kFatosEventoFixo),
                                   fw::Classe<corvane::TnRuvDCEventoFixo>(corvane::kFatosConsultaEventoFixo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoFixo_U
