#include "nCalculoConsulta_U.h"

#include <set>
#include <utility>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "platform/payroll/rules/nGerarFeriados_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace payroll {

using namespace fw;

TnEventoConsulta* TnContainerConsulta::EncontrarEvento(int codigo, bool criar) {
  auto it = eventos_.find(codigo);
  if (it != eventos_.end()) return &it->second;
  if (!criar) return nullptr;
  return &eventos_.emplace(codigo, TnEventoConsulta{codigo, 0}).first->second;
}

const TnEventoConsulta* TnContainerConsulta::EncontrarEvento(int codigo) const {
  auto it = eventos_.find(codigo);
  return it == eventos_.end() ? nullptr : &it->second;
}

void TnContainerConsulta::LimparEventos() { eventos_.clear(); }

const TDadosPreCalc& TnContainerConsulta::GetDados(int dia) const {
  return dia >= 1 && dia <= static_cast<int>(dias_.size()) ? dias_[dia - 1] : vazio_;
}

bool TnContainerConsulta::EhFeriado(TnData data) const {
  for (const TnFeriadoConsulta& f : feriados_)
    if (f.data.Dias() == data.Dias()) return true;
  return false;
}

namespace {

// The company's normal timetable: the lowest code of kind 1 it uses; 0 when none.
int HorarioNormalDaEmpresa(int empresa) {
  auto ds = ExecutarSQL(
      "SELECT MIN(E.CODIGOHORARIO) FROM HORARIOEMPRESA E JOIN HORARIO H ON H.CODIGOHORARIO = E.CODIGOHORARIO "
      "WHERE E.CODIGOEMPRESA = :E AND H.TIPOHORARIO = 1",
      {{"E", empresa}});
  return ds->IsEmpty() || ds->Fields(0).EhNulo() ? 0 : ds->Fields(0).ComoInteger();
}

// The contract's scale in force at a date as a cycle: its detail rows in
// date order, the date listed taking its own row and any other date the row
// of its distance from the first one, modulo the cycle's length.
struct TnCicloEscala {
  std::int32_t primeiro = 0;
  std::map<std::int32_t, std::pair<int, int>> porData;  // date -> timetable, kind
  std::vector<std::pair<int, int>> ciclo;

  const std::pair<int, int>* Dia(TnData data) const {
    if (ciclo.empty()) return nullptr;
    if (auto it = porData.find(data.Dias()); it != porData.end()) return &it->second;
    const std::int32_t n = static_cast<std::int32_t>(ciclo.size());
    return &ciclo[static_cast<std::size_t>(((data.Dias() - primeiro) % n + n) % n)];
  }
};

TnCicloEscala LerCicloEscala(int empresa, int contrato, TnData data) {
  TnCicloEscala ciclo;
  const int escala = PegarCodigoEscala(empresa, contrato, data);
  if (escala == 0) return ciclo;
  auto ds = ExecutarSQL(
      "SELECT D.DATA, D.CODIGOHORARIO, H.TIPOHORARIO FROM ESCALADETALHE D "
      "LEFT JOIN HORARIO H ON H.CODIGOHORARIO = D.CODIGOHORARIO WHERE D.CODIGOESCALA = :S ORDER BY D.DATA",
      {{"S", escala}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::pair<int, int> dia{ds->Fields(1).ComoInteger(),
                                  ds->Fields(2).EhNulo() ? kTipoHorarioNormal : ds->Fields(2).ComoInteger()};
    if (ciclo.ciclo.empty()) ciclo.primeiro = ds->Fields(0).ComoData().Dias();
    ciclo.porData[ds->Fields(0).ComoData().Dias()] = dia;
    ciclo.ciclo.push_back(dia);
  }
  return ciclo;
}

// The situation of the leave covering the date; 1 without one.
int SituacaoDoDia(int empresa, int contrato, TnData data) {
  auto ds = ExecutarSQL(
      "SELECT CODIGOSIT FROM AFASTAMENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAAFAST <= :D "
      "AND (DATATERMINO IS NULL OR DATATERMINO >= :D) ORDER BY DATAAFAST DESC, SEQ DESC",
      {{"E", empresa}, {"C", contrato}, {"D", data}});
  return ds->IsEmpty() ? kSituacaoTrabalhando : ds->Fields(0).ComoInteger();
}

}  // namespace

TnPedidoConsulta PedidoConsulta(int codigoEmpresa, int codigoFuncContr, TnData dataInicial, TnData dataFinal,
                                int codigoPerCalc) {
  return {.codigoEmpresa = codigoEmpresa,
          .codigoFuncContr = codigoFuncContr,
          .dataInicial = dataInicial,
          .dataFinal = dataFinal,
          .competencia = TnData::DeAnoMesDia(dataFinal.Ano(), dataFinal.Mes(), 1),
          .codigoPerCalc = codigoPerCalc,
          .somenteConsulta = true};
}

void TCalculoConsulta::Executar() {
  const TnPedidoConsulta& p = pedido_;
  container_.dias_.clear();
  container_.feriados_.clear();
  const TnData ultimo = p.dataInicial.SomarDias(kDiasConsulta - 1);
  const int tabela = PegarTabelaFeriado(p.codigoEmpresa, p.codigoFuncContr, p.dataInicial);
  const std::set<std::int32_t> feriados = FeriadosEntre(tabela, p.dataInicial, ultimo);
  for (std::int32_t dias : feriados)
    container_.feriados_.push_back({tabela > 0 ? tabela : kTabelaFeriadosNacionais, TnData::DeDias(dias)});
  const int horarioNormal = HorarioNormalDaEmpresa(p.codigoEmpresa);
  for (int n = 0; n < kDiasConsulta; ++n) {
    TDadosPreCalc dia;
    dia.data = p.dataInicial.SomarDias(n);
    const TnCicloEscala ciclo = LerCicloEscala(p.codigoEmpresa, p.codigoFuncContr, dia.data);
    if (const std::pair<int, int>* escala = ciclo.Dia(dia.data)) {
      dia.codigoHorario = escala->first;
      dia.tipoDia = escala->second;
    } else {
      dia.tipoDia = PegarDataPelaEscala(p.codigoEmpresa, p.codigoFuncContr, dia.data).tipoHorario;
      dia.codigoHorario = dia.tipoDia == kTipoHorarioNormal ? horarioNormal : 0;
    }
    if (feriados.count(dia.data.Dias())) dia.tipoDia = kTipoHorarioFeriado;
    dia.codigoSituacao = SituacaoDoDia(p.codigoEmpresa, p.codigoFuncContr, dia.data);
    container_.dias_.push_back(dia);
  }
}

}  // namespace payroll
