#include "nGerarFeriados_U.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

void ExigirAno(int ano) {
  if (ano < 1583 || ano > 9999)
    throw std::invalid_argument("Ano fora do calendário gregoriano: " + std::to_string(ano));
}

}  // namespace

// The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
TnData DomingoDePascoa(int ano) {
  ExigirAno(ano);
  const int a = ano % 19;
  const int b = ano / 100;
  const int c = ano % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int mes = (h + l - 7 * m + 114) / 31;
  const int dia = (h + l - 7 * m + 114) % 31 + 1;
  return TnData::DeAnoMesDia(ano, mes, dia);
}

std::vector<TnFeriadoNacional> FeriadosNacionais(int ano) {
  ExigirAno(ano);
  auto dia = [ano](int mes, int d) { return TnData::DeAnoMesDia(ano, mes, d); };
  std::vector<TnFeriadoNacional> f{
      {dia(1, 1), "Confraternização Universal"},
      {DomingoDePascoa(ano).SomarDias(-2), "Paixão de Cristo"},
      {dia(4, 21), "Tiradentes"},
      {dia(5, 1), "Dia do Trabalho"},
      {dia(9, 7), "Independência do Brasil"},
      {dia(11, 2), "Finados"},
      {dia(11, 15), "Proclamação da República"},
      {dia(12, 25), "Natal"},
  };
  if (ano >= 1980) f.push_back({dia(10, 12), "Nossa Senhora Aparecida"});
  if (ano >= 2024) f.push_back({dia(11, 20), "Dia Nacional de Zumbi e da Consciência Negra"});
  std::stable_sort(f.begin(), f.end(), [](const auto& x, const auto& y) { return x.data < y.data; });
  return f;
}

int GerarFeriados(TnDMConexao& conexao, int codigoTabFeriado, int ano) {
  const std::vector<TnFeriadoNacional> feriados = FeriadosNacionais(ano);
  int inseridos = 0;
  conexao.StartTransaction();
  try {
    if (!PegarTemRegistro(conexao, "TABELAFERIADO", "CODIGOTABFERIADO", "CODIGOTABFERIADO = :CODIGOTABFERIADO",
                          {codigoTabFeriado}))
      throw std::invalid_argument("Tabela de feriados " + std::to_string(codigoTabFeriado) + " não cadastrada");
    const auto existentes = conexao.Abrir(
        "SELECT DATAFERIADO FROM FERIADO WHERE CODIGOTABFERIADO = :CODIGOTABFERIADO "
        "AND DATAFERIADO BETWEEN :PDATAINI AND :PDATAFIM",
        {codigoTabFeriado, TnData::DeAnoMesDia(ano, 1, 1), TnData::DeAnoMesDia(ano, 12, 31)});
    std::set<TnData> datas;
    for (existentes->First(); !existentes->Eof(); existentes->Next())
      datas.insert(existentes->Fields(0).ComoData());
    for (const TnFeriadoNacional& f : feriados) {
      if (datas.count(f.data)) continue;
      conexao.Executar("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (:CODIGOTABFERIADO, :DATAFERIADO)",
                       {codigoTabFeriado, f.data});
      ++inseridos;
    }
    conexao.Commit();
  } catch (...) {
    conexao.RollBack();
    throw;
  }
  return inseridos;
}

}  // namespace payroll

namespace payroll {

std::set<std::int32_t> FeriadosEntre(int tabelaFeriado, TnData de, TnData ate) {
  auto ds = ExecutarSQL(
      "SELECT DATAFERIADO FROM FERIADO WHERE CODIGOTABFERIADO IN (:NACIONAL, :TABELA) "
      "AND DATAFERIADO BETWEEN :DE AND :ATE",
      TnParametros{{"NACIONAL", payroll::kTabelaFeriadosNacionais},
                   {"TABELA", tabelaFeriado > 0 ? tabelaFeriado : payroll::kTabelaFeriadosNacionais},
                   {"DE", de},
                   {"ATE", ate}});
  std::set<std::int32_t> datas;
  for (ds->First(); !ds->Eof(); ds->Next()) datas.insert(ds->Fields(0).ComoData().Dias());
  return datas;
}

}  // namespace payroll
