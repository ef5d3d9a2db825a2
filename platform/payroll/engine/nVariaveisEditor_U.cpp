#include "nVariaveisEditor_U.h"

#include <algorithm>
#include <initializer_list>

#include "nCalculoContrato_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

// The kinds of leave the variables count, by situation type.
const std::initializer_list<int> kAuxilioDoenca = {3, 47};
const std::initializer_list<int> kAcidenteTrabalho = {4};
const std::initializer_list<int> kServicoMilitar = {5};
const std::initializer_list<int> kLicencaMaternidade = {6, 14, 37};
const std::initializer_list<int> kProrrogacaoMaternidade = {26};
const std::initializer_list<int> kSuspensao = {27};
const std::initializer_list<int> kFaltas = {99};

// A thirteenth-salary twelfth: 15 days or more in the month.
constexpr int kDiasPorAvo = 15;

bool DaEspecie(const TnAfastamentoAno& a, std::initializer_list<int> tipos) {
  return std::find(tipos.begin(), tipos.end(), a.tipoSit) != tipos.end();
}

int DiasEntre(TnData inicio, TnData fim) { return fim < inicio ? 0 : fim.Dias() - inicio.Dias() + 1; }

// Days of the kind's leaves between the two dates (the leaves are the year's).
int Dias(const TnDadosContrato& d, std::initializer_list<int> tipos, TnData de, TnData ate) {
  int dias = 0;
  for (const TnAfastamentoAno& a : d.afastamentosAno)
    if (DaEspecie(a, tipos)) dias += DiasEntre(std::max(a.inicio, de), std::min(a.fim, ate));
  return dias;
}

int DiasNoAno(const TnDadosContrato& d, std::initializer_list<int> tipos) {
  return Dias(d, tipos, TnData::DeAnoMesDia(d.compet.Ano(), 1, 1), d.fimFolha);
}

int Avos(const TnDadosContrato& d, std::initializer_list<int> tipos) {
  int avos = 0;
  for (int mes = 1; mes <= d.compet.Mes(); ++mes) {
    const TnData inicio = TnData::DeAnoMesDia(d.compet.Ano(), mes, 1);
    if (Dias(d, tipos, inicio, inicio.FimDoMes()) >= kDiasPorAvo) ++avos;
  }
  return avos;
}

// Minutes of the kind's leaves in the period: a leave given in minutes
// (an absence of some hours) counts them, any other its days at the daily load.
TnDecimal MinutosNoPeriodo(const TnDadosContrato& d, std::initializer_list<int> tipos) {
  std::int64_t minutos = 0;
  for (const TnAfastamentoAno& a : d.afastamentosAno) {
    if (!DaEspecie(a, tipos)) continue;
    const int dias = DiasEntre(std::max(a.inicio, d.inicioFolha), std::min(a.fim, d.fimFolha));
    if (dias > 0) minutos += a.minutosFalta > 0 ? a.minutosFalta : dias * CargaDiariaMinutos(d);
  }
  return TnDecimal(minutos);
}

struct TnVariavelEditor {
  std::string_view nome;
  std::optional<TnDecimal> (*ler)(const TnDadosContrato&);
};

// Night hours are not told apart, so the day hours are the total.
constexpr TnVariavelEditor kVariaveis[] = {
    {"IdadeEmAnoColaborador",
     [](const TnDadosContrato& d) -> std::optional<TnDecimal> {
       if (d.nascimento.EhZero()) return std::nullopt;
       return TnDecimal(IdadeEmAnos(d.nascimento, d.fimFolha));
     }},
    {"DiasAuxDoenca", [](const TnDadosContrato& d) { return std::optional(TnDecimal(DiasNoAno(d, kAuxilioDoenca))); }},
    {"DiasLicMat", [](const TnDadosContrato& d) { return std::optional(TnDecimal(DiasNoAno(d, kLicencaMaternidade))); }},
    {"DiasLicMatProrrog",
     [](const TnDadosContrato& d) { return std::optional(TnDecimal(DiasNoAno(d, kProrrogacaoMaternidade))); }},
    {"Avos13LicMat", [](const TnDadosContrato& d) { return std::optional(TnDecimal(Avos(d, kLicencaMaternidade))); }},
    {"Avos13LicMatProrrog",
     [](const TnDadosContrato& d) { return std::optional(TnDecimal(Avos(d, kProrrogacaoMaternidade))); }},
    {"Avos13AcidTrab", [](const TnDadosContrato& d) { return std::optional(TnDecimal(Avos(d, kAcidenteTrabalho))); }},
    {"Avos13AuxDoenca", [](const TnDadosContrato& d) { return std::optional(TnDecimal(Avos(d, kAuxilioDoenca))); }},
    {"Avos13ServMilitar", [](const TnDadosContrato& d) { return std::optional(TnDecimal(Avos(d, kServicoMilitar))); }},
    {"HorasFaltasDiurnas", [](const TnDadosContrato& d) { return std::optional(MinutosNoPeriodo(d, kFaltas)); }},
    {"HorasFaltasTotal", [](const TnDadosContrato& d) { return std::optional(MinutosNoPeriodo(d, kFaltas)); }},
    {"HorasSuspensaoDiurnas", [](const TnDadosContrato& d) { return std::optional(MinutosNoPeriodo(d, kSuspensao)); }},
    {"HorasSuspensaoTotal", [](const TnDadosContrato& d) { return std::optional(MinutosNoPeriodo(d, kSuspensao)); }},
};

}  // namespace

std::int64_t CargaDiariaMinutos(const TnDadosContrato& d) {
  return d.cargaHorariaDiaria > 0 ? d.cargaHorariaDiaria : d.cargaHorariaMensal / 30;
}

int DiasAfastamentoNoAno(const TnDadosContrato& d, int codigoSituacao) {
  int dias = 0;
  for (const TnAfastamentoAno& a : d.afastamentosAno)
    if (a.codigoSit == codigoSituacao) dias += DiasEntre(a.inicio, a.fim);
  return dias;
}

std::optional<TnDecimal> VariavelEditor(const TnDadosContrato& dados, std::string_view nome) {
  for (const TnVariavelEditor& v : kVariaveis)
    if (IguaisSemCaixa(v.nome, nome)) return v.ler(dados);
  return std::nullopt;
}

}  // namespace payroll
