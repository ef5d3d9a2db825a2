#include "nRuvDMFuncHorProf_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFuncAula_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFormatTime_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr std::int64_t kMinutosDia = 1440;
constexpr int kDomingo = 1;
constexpr int kSabado = 7;

constexpr TnFatosClasse kFatosFuncHorProf{.categoria = menu::kFuncionariosProfessores,
                                          .caption = "Escala de Horários",
                                          .ordem = 20,
                                          .tabela = "FUNCHORPROF",
                                          .sql = "SELECT T.* FROM FUNCHORPROF T ORDER BY T.CODIGOEMPRESA, "
                                                 "T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DIASEMANA, T.CODIGOHORPROF"};
constexpr TnFatosClasse kFatosConsultaFuncHorProf = ConsultaDe(
    kFatosFuncHorProf,
    {.categoria = menu::kConsultaFuncionariosProfessores,
     .caption = "Horário dos Professores",
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAINICIAL, T.DIASEMANA, T.CODIGOHORPROF, "
            "H.HORAENTRADA, H.HORASAIDA, T.NUMEROHORAS, T.CODIGOEVENTO, E.DESCREVENTO, T.CODIGOOUTEMP, "
            "T.CODIGOCENTROCUSTO FROM FUNCHORPROF T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
            "C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "LEFT JOIN HORARIOPROF H ON H.CODIGOHORPROF = T.CODIGOHORPROF LEFT JOIN EVENTO E ON E.CODIGOEVENTO = "
            "T.CODIGOEVENTO ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DIASEMANA, "
            "T.CODIGOHORPROF",
     .criarMenu = false});

bool CodigoPositivoFuncHorProf(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return !f.EhNulo() && f.ComoInt64() > 0;
}

std::int64_t MinutoOuZero(const TnValores& v, std::size_t i) {
  return i < v.size() && !v[i].EhNulo() ? v[i].ComoInt64() : 0;
}

std::string QualificadoFuncHorProf(std::string_view alias, std::string_view coluna) {
  return alias.empty() ? "FUNCHORPROF." + std::string(coluna) : std::string(alias) + "." + std::string(coluna);
}

}  // namespace

std::int64_t MinutosHorarioProfessor(std::int64_t entrada, std::int64_t saida) {
  return saida - entrada + (entrada > saida ? kMinutosDia : 0);
}

std::string TextoHorarioProfessor(std::string_view texto, std::optional<std::int64_t> saida,
                                  std::string_view horaCent) {
  if (!saida || texto.find('-') != std::string_view::npos) return std::string(texto);
  return std::string(texto) + " - " + FormatTime(*saida, horaCent, "00");
}

std::string CodigoDoTextoHorario(std::string_view texto) {
  const std::size_t traco = texto.find('-');
  if (traco == std::string_view::npos) return std::string(texto);
  const std::size_t branco = texto.substr(0, traco).rfind(' ');
  return std::string(texto.substr(0, branco == std::string_view::npos ? traco : branco));
}

std::string CondicaoSelecaoHorarioProfessor(std::string_view alias, std::string_view parametro) {
  auto a = [&](std::string_view c) { return QualificadoFuncHorProf(alias, c); };
  const std::string p = ":" + std::string(parametro);
  // The first of the month: the date minus its day number plus one.
  const std::string primeiroDoMes = "{TIMESTAMPADD(DAY, (1 - {EXTRACT(DAY, G.DataInicial)}), G.DataInicial)}";
  return "((" + a("DataInicial") + ">=(SELECT MAX(" + primeiroDoMes + ") FROM FUNCHORPROF G WHERE G.CodigoEmpresa=" +
         a("CodigoEmpresa") + " AND G.CodigoFuncContr=" + a("CodigoFuncContr") + " AND G.CodigoHorProf=" +
         a("CodigoHorProf") + " AND G.DataInicial=(SELECT MAX(F.DataInicial) FROM FUNCHORPROF F WHERE " +
         "F.CodigoEmpresa=" + a("CodigoEmpresa") + " AND F.CodigoFuncContr=" + a("CodigoFuncContr") +
         " AND F.DataInicial<=" + p + "))) OR (" + a("DataInicial") + ">=" + p + "))";
}

// ---------------------------------------------------------------- selection

std::optional<std::string> TnRuvDMFuncHorProf::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (nome.operador == ">=" && IguaisSemCaixa(nome.campo, "DATAINICIAL"))
    return CondicaoSelecaoHorarioProfessor(alias, nome.nome);
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

// ---------------------------------------------------------------- fields

// The cost centre follows the managerial apportionment, the service taker
// the apportionment by taker.
void TnRuvDMFuncHorProf::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  EdEnabledField("CODIGOCENTROCUSTO", ApararEspacos(PegarValorExternalVar("gRateioGerencial")) == "1");
  EdEnabledField("CODIGOOUTEMP", ApararEspacos(PegarValorExternalVar("gUtilRateio")) == "1");
}

void TnRuvDMFuncHorProf::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisao::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) filtro = TnEventoEmpresa().PegarFiltro(filtro);
}

void TnRuvDMFuncHorProf::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  nClientDataSet().FieldByName("DIASEMANA").DefinirValor(std::int16_t{kDomingo});
}

void TnRuvDMFuncHorProf::nClientDataSetAfterScroll() {
  TnDMClientDataSetRescisao::nClientDataSetAfterScroll();
  MostrarHorario();
}

void TnRuvDMFuncHorProf::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOHORPROF")) return;
  CalcularNumeroHoras();
  MostrarHorario();
}

// The timetable typed as it is shown ("12 - 08:00") is its code.
bool TnRuvDMFuncHorProf::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  if (TnDMClientDataSetRescisao::nClientDataSetSetText(campo, texto)) return true;
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOHORPROF") || texto.find('-') == std::string_view::npos) return false;
  campo.DefinirTextoPadrao(ApararEspacos(CodigoDoTextoHorario(texto)));
  return true;
}

// The timetable's length: exit minus entry, as its lookup gives them.
void TnRuvDMFuncHorProf::CalcularNumeroHoras() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const TnValores horario = EdFindValueDataSetLookup("CODIGOHORPROF", "HORAENTRADA;HORASAIDA");
  ds.FieldByName("NUMEROHORAS").DefinirValor(MinutosHorarioProfessor(MinutoOuZero(horario, 0), MinutoOuZero(horario, 1)));
}

// An empty list shows nothing.
void TnRuvDMFuncHorProf::MostrarHorario() {
  const TnClientDataSet& ds = nClientDataSet();
  const bool temLinha = ds.EmEdicao() || !ds.IsEmpty();
  DefinirTextoStatus(*this, kStatusHorario, "CODIGOHORPROF", temLinha ? TextoHorario() : std::string());
}

std::string TnRuvDMFuncHorProf::TextoHorario() {
  const TnField& campo = nClientDataSet().FieldByName("CODIGOHORPROF");
  if (campo.EhNulo()) return {};
  const TnValores saida = EdFindValueDataSetLookup("CODIGOHORPROF", "HORASAIDA");
  std::optional<std::int64_t> minuto;
  if (!saida.empty() && !saida[0].EhNulo()) minuto = saida[0].ComoInt64();
  return TextoHorarioProfessor(campo.ComoString(), minuto, HoraCentAtual());
}

// ---------------------------------------------------------------- checks

// The codes and the weekday are checked before the lookups and the value
// list of the base, so that a code left at 0 gets its own refusal, in this
// order (the pay item before the contract).
void TnRuvDMFuncHorProf::ValidarDado() {
  const TnClientDataSet& ds = nClientDataSet();
  ChecarEmpresaHistoricoProfessor(ds);
  if (!CodigoPositivoFuncHorProf(ds, "CODIGOEVENTO")) throw std::runtime_error(kMsgEventoInvalido);
  ChecarContratoHistoricoProfessor(ds);
  if (!CodigoPositivoFuncHorProf(ds, "CODIGOHORPROF")) throw std::runtime_error(kMsgHorarioProfessorInvalido);
  ChecarDataInicialHistoricoProfessor(ds);
  const TnField& dia = ds.FieldByName("DIASEMANA");
  if (dia.EhNulo() || dia.ComoInt64() < kDomingo || dia.ComoInt64() > kSabado)
    throw std::runtime_error(kMsgDiaSemanaInvalido);
  TnDMClientDataSetRescisao::ValidarDado();
}

void TnRuvDMFuncHorProf::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  RecusarInclusaoRotinaAntiga(kind);
  TnDMClientDataSetRescisao::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
}

void TnRuvDCFuncHorProf::ConfigurarTabela() {
  TnRuvDCCDSDataInicial::ConfigurarTabela();
  GetDefinicao("DESCREVENTO").SetDisplayLabel("Descrição Evento");
  GetDefinicao("HORAENTRADA").SetDisplayLabel("Hora Entrada");
  GetDefinicao("HORASAIDA").SetDisplayLabel("Hora Saída");
  nClientDataSet().AddIndex("Nome", "CODIGOEMPRESA;NOMEFUNC;DATAINICIAL;DIASEMANA");
}

}  // namespace corvane

namespace nRuvDMFuncHorProf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncHorProf>(corvane::kFatosFuncHorProf),
                                   fw::Classe<corvane::TnRuvDCFuncHorProf>(corvane::kFatosConsultaFuncHorProf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncHorProf_U
