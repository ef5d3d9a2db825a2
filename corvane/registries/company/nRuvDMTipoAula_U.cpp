#include "nRuvDMTipoAula_U.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// The joined pay item's description in the lookup twins, beside its code.
constexpr const char* kRotuloDescricaoEvento = "Descrição Evento";

constexpr int kTiposAfastamento[] = {3, 4, 5, 6, 8, 9, 10, 11, 14, 99};

// A pay-item lookup offers only the company's pay items.
void FiltrarEventosDaEmpresa(const TnField& campo, std::string& filtro) {
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) filtro = TnEventoEmpresa().PegarFiltro(filtro);
}

}  // namespace

bool TipoAfastamentoProfessorValido(int tipo) {
  return std::find(std::begin(kTiposAfastamento), std::end(kTiposAfastamento), tipo) != std::end(kTiposAfastamento);
}

std::string TextoEventoJaCadastrado(const std::string& evento, const std::string& descricao) {
  return "Evento '" + evento + (descricao.empty() ? "" : " - " + descricao) + "' já está cadastrado!";
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosTipoAula{.categoria = menu::kProfessores,
                                       .caption = "Tipo Aula (Ant)",
                                       .ordem = 20,
                                       .tabela = "TIPOAULA",
                                       .sql = "SELECT T.* FROM TIPOAULA T ORDER BY T.CODIGOTIPOAULA"};
constexpr TnFatosClasse kFatosConsultaTipoAula =
    ConsultaDe(kFatosTipoAula, {.categoria = menu::kConsultaProfessores,
                                .caption = "Tipo de Aula",
                                .ordem = 10,
                                .direito = TnDireitoClasse::NaoControlado,
                                .sql = "SELECT T.*, E.DESCREVENTO FROM TIPOAULA T "
                                       "LEFT JOIN EVENTO E ON E.CODIGOEVENTO = T.CODIGOEVENTO "
                                       "ORDER BY T.CODIGOTIPOAULA"});

constexpr TnFatosClasse kFatosEvAfastProf{
    .categoria = menu::kProfessores,
    .caption = "Eventos Afastamentos Professores",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMTipoAula",
    .tabela = "EVAFASTPROF",
    .sql = "SELECT T.* FROM EVAFASTPROF T ORDER BY T.CODIGOTIPOAULA, T.TIPOAFAST"};
constexpr TnFatosClasse kFatosConsultaEvAfastProf =
    ConsultaDe(kFatosEvAfastProf, {.categoria = menu::kConsultaProfessores,
                                   .caption = "Eventos Afastamentos de Professores",
                                   .direito = TnDireitoClasse::NaoControlado,
                                   .sql = "SELECT T.*, E.DESCREVENTO FROM EVAFASTPROF T "
                                          "LEFT JOIN EVENTO E ON E.CODIGOEVENTO = T.CODIGOEVENTO "
                                          "ORDER BY T.CODIGOTIPOAULA, T.TIPOAFAST"});

constexpr TnFatosClasse kFatosHoraAula{
    .categoria = menu::kProfessores,
    .caption = "Valores Hora/Aula",
    .ordem = 30,
    .tabela = "HORAAULA",
    .sql = "SELECT T.* FROM HORAAULA T ORDER BY T.CODIGOTIPOAULA, T.GRAUINSTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaHoraAula =
    ConsultaDe(kFatosHoraAula, {.categoria = menu::kConsultaProfessores,
                                .caption = "Valor da Hora Aula",
                                .ordem = 20,
                                .direito = TnDireitoClasse::NaoControlado,
                                .sql = "SELECT T.*, A.DESCRTIPOAULA FROM HORAAULA T "
                                       "JOIN TIPOAULA A ON A.CODIGOTIPOAULA = T.CODIGOTIPOAULA "
                                       "ORDER BY T.CODIGOTIPOAULA, T.GRAUINSTR, T.DATAINICIAL"});

constexpr TnFatosClasse kFatosHorarioProf{.categoria = menu::kProfessores,
                                          .caption = "Horários - Professores",
                                          .ordem = 40,
                                          .tabela = "HORARIOPROF",
                                          .sql = "SELECT T.* FROM HORARIOPROF T ORDER BY T.CODIGOHORPROF"};
constexpr TnFatosClasse kFatosConsultaHorarioProf = ConsultaDe(kFatosHorarioProf,
                                                               {.categoria = menu::kConsultaProfessores,
                                                                .caption = "Horário Professores",
                                                                .ordem = 30,
                                                                .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- no new rows

void TnRuvDMSemInclusaoProf::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  if (kind == TnUpdateKind::ukInsert) throw std::runtime_error(kMsgInclusaoRotinaAntiga);
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
}

// ---------------------------------------------------------------- class types

void TnRuvDMTipoAula::DataModuleCreate() {
  TnRuvDMSemInclusaoProf::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMEvAfastProf", "CODIGOTIPOAULA", "CODIGOTIPOAULA", "", "Eventos Afastamentos Professores"});
}

void TnRuvDMTipoAula::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnRuvDMSemInclusaoProf::DepoisCriarFiltro(campo, filtro);
  FiltrarEventosDaEmpresa(campo, filtro);
}

void TnRuvDMTipoAula::ValidarDado() {
  TnRuvDMSemInclusaoProf::ValidarDado();
  ChecarEventoUnico();
}

// A pay item pays one class type; the row being saved is not its own rival.
void TnRuvDMTipoAula::ChecarEventoUnico() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  if (evento.EhNulo()) return;
  const TnField& codigo = ds.FieldByName("CODIGOTIPOAULA");
  TnParametros valores{{"CODIGOEVENTO", evento.Valor()}};
  std::string condicao = "CODIGOEVENTO = :CODIGOEVENTO";
  if (!codigo.EhNulo()) {
    condicao += " AND CODIGOTIPOAULA <> :CODIGOTIPOAULA";
    valores.Adicionar("CODIGOTIPOAULA", codigo.Valor());
  }
  if (!PegarTemRegistro("TIPOAULA", "CODIGOTIPOAULA", condicao, valores)) return;
  const TnValores descricao = EdFindValueDataSetLookup("CODIGOEVENTO");
  throw EnField("CODIGOEVENTO", TextoEventoJaCadastrado(evento.ComoString(),
                                                        descricao.empty() ? "" : descricao.front().ComoString()));
}

void TnRuvDCTipoAula::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("DESCREVENTO").SetDisplayLabel(kRotuloDescricaoEvento);
  nClientDataSet().AddIndex("Descrição", "DESCRTIPOAULA");
  nClientDataSet().AddIndex("Evento", "CODIGOEVENTO");
  nClientDataSet().AddIndex("Descrição Evento", "DESCREVENTO");
}

// ---------------------------------------------------------------- leave pay items

void TnRuvDMEvAfastProf::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  FiltrarEventosDaEmpresa(campo, filtro);
}

// The kind of leave is checked before the value list, so that a kind outside
// it is refused with its own message.
void TnRuvDMEvAfastProf::ValidarDado() {
  const TnField& tipo = nClientDataSet().FieldByName("TIPOAFAST");
  if (!tipo.EhNulo() && !TipoAfastamentoProfessorValido(tipo.ComoInteger()))
    throw EnField("TIPOAFAST", kMsgTipoAfastamentoInvalido);
  TnDMClientDataSet::ValidarDado();
}

void TnRuvDCEvAfastProf::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("DESCREVENTO").SetDisplayLabel(kRotuloDescricaoEvento);
  nClientDataSet().AddIndex("Evento", "CODIGOEVENTO");
  nClientDataSet().AddIndex("Descrição Tipo Aula", "TIPOAFAST");
  nClientDataSet().AddIndex("Descrição Evento", "DESCREVENTO");
}

// ---------------------------------------------------------------- class-hour values

void TnRuvDMHoraAula::nClientDataSetAfterInsert() {
  TnRuvDMSemInclusaoProf::nClientDataSetAfterInsert();
  nClientDataSet().FieldByName("GRAUINSTR").DefinirValor(std::int16_t{1});
}

void TnRuvDCHoraAula::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("DESCRTIPOAULA").SetDisplayLabel("Descrição Tipo Aula");
  nClientDataSet().AddIndex("Descrição", "DESCRTIPOAULA;GRAUINSTR;DATAINICIAL");
}

// ---------------------------------------------------------------- teacher timetables

void TnRuvDCHorarioProf::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Hora de Entrada", "HORAENTRADA");
}

}  // namespace corvane

namespace nRuvDMTipoAula_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMTipoAula>(corvane::kFatosTipoAula),
                                   fw::Classe<corvane::TnRuvDCTipoAula>(corvane::kFatosConsultaTipoAula),
                                   fw::Classe<corvane::TnRuvDMEvAfastProf>(corvane::kFatosEvAfastProf),
                                   fw::Classe<corvane::TnRuvDCEvAfastProf>(corvane::kFatosConsultaEvAfastProf),
                                   fw::Classe<corvane::TnRuvDMHoraAula>(corvane::kFatosHoraAula),
                                   fw::Classe<corvane::TnRuvDCHoraAula>(corvane::kFatosConsultaHoraAula),
                                   fw::Classe<corvane::TnRuvDMHorarioProf>(corvane::kFatosHorarioProf),
                                   fw::Classe<corvane::TnRuvDCHorarioProf>(corvane::kFatosConsultaHorarioProf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTipoAula_U
