/*
 * Holds the arithmetic of a raise as functions without shared state: reading a table of
 * percentages by date, choosing the one for an admission, and turning it into new salaries and
 * values. LerPercentuaisDissidio returns the table sorted, and PercentualDaAdmissao depends on
 * that order. The month given to the latter is in the form MesPercentualAdmissao produces, the
 * first day of a month. FatorDissidio converts a percentage into the multiplier that the
 * NovoSalarioDissidio and NovoValorDissidio functions expect.
 */
#include "nRegrasReajusteDissidio_U.h"

#include <algorithm>
#include <stdexcept>

#include "platform/framework/values/nArredondarValor_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

TnPercentualDissidio LerItemPercentualDissidio(std::string_view item) {
  const auto igual = item.find('=');
  if (igual == std::string_view::npos)
    throw std::invalid_argument("Percentual inválido: \"" + std::string(item) + "\" (use dd/mm/aaaa=percentual)");
  const auto data = TnData::LerBR(ApararEspacos(item.substr(0, igual)));
  const auto percentual = TnDecimal::Ler(ApararEspacos(item.substr(igual + 1)));
  if (!data || !percentual)
    throw std::invalid_argument("Percentual inválido: \"" + std::string(item) + "\" (use dd/mm/aaaa=percentual)");
  if (*percentual < TnDecimal(0) || *percentual > TnDecimal(100))
    throw std::invalid_argument("Percentual fora de 0 a 100: \"" + std::string(item) + "\"");
  return {*data, *percentual};
}

}  // namespace

std::vector<TnPercentualDissidio> LerPercentuaisDissidio(std::string_view texto) {
  std::vector<TnPercentualDissidio> tabela;
  std::size_t inicio = 0;
  // The bound is inclusive so that text ending in ";" yields one last empty item, which is
  // skipped. After the final item, inicio becomes size + 1 and the loop ends.
  while (inicio <= texto.size()) {
    const auto fim = std::min(texto.find(';', inicio), texto.size());
    const std::string_view item = ApararEspacos(texto.substr(inicio, fim - inicio));
    if (!item.empty()) tabela.push_back(LerItemPercentualDissidio(item));
    inicio = fim + 1;
  }
  std::sort(tabela.begin(), tabela.end(),
            [](const TnPercentualDissidio& a, const TnPercentualDissidio& b) { return a.dataInicial < b.dataInicial; });
  // Once sorted, equal dates are neighbours, so comparing each row with the one before it finds
  // every repetition.
  for (std::size_t i = 1; i < tabela.size(); ++i)
    if (tabela[i].dataInicial == tabela[i - 1].dataInicial)
      throw std::invalid_argument("Data repetida nos percentuais: " + tabela[i].dataInicial.ParaTextoBR());
  return tabela;
}

TnData MesPercentualAdmissao(TnData admissao, int diaCalcPerc) {
  const TnData mes = admissao.InicioDoMes();
  // With diaCalcPerc 15, an admission on 15/03 counts from 01/03 and one on 16/03 from 01/04.
  return admissao.Dia() > diaCalcPerc ? mes.SomarMeses(1) : mes;
}

TnDecimal PercentualDaAdmissao(const std::vector<TnPercentualDissidio>& tabela, TnData mes, const TnDecimal& geral) {
  const TnPercentualDissidio* achado = nullptr;
  // Keeps the last row that does not start after mes. With rows 01/01=6 and 01/03=4, February
  // takes 6 and March 4; a month before the first row takes geral.
  for (const TnPercentualDissidio& linha : tabela)
    if (!(mes < linha.dataInicial)) achado = &linha;
  return achado ? achado->percentual : geral;
}

std::string DescricaoTipoSalarioDissidio(int tipoSalario) {
  static const char* const kNomes[] = {"Mensal", "Comissão", "Aula", "Diário", "Hora", "Tarefa", "Bolsista"};
  // Types are numbered from 1, so the range is checked before indexing; any other number gives an
  // empty text.
  return tipoSalario >= 1 && tipoSalario <= 7 ? kNomes[tipoSalario - 1] : "";
}

TnDecimal NormativoNoTipoSalario(const TnDecimal& normativo, int tipoSalario, bool segueEscala,
                                 std::int64_t cargaHorMensalMinutos) {
  TnDecimal valor = normativo;
  if (tipoSalario == kTipoSalarioDiarioDissidio) {
    valor = normativo.Dividir(TnDecimal(30), 6);
  } else if (tipoSalario == kTipoSalarioHoraDissidio) {
    // Hours come from the contract's minutes only when segueEscala is set: 10800 minutes are 180
    // hours, so 1800 a month becomes 10 an hour. Otherwise the divisor is 220. Six decimals are
    // kept until the final rounding to two.
    const TnDecimal horas = segueEscala ? TnDecimal(cargaHorMensalMinutos).Dividir(TnDecimal(60), 6) : TnDecimal(220);
    valor = normativo.Dividir(horas, 6);
  }
  return RoundValor(valor, 2);
}

TnDecimal NovoSalarioDissidio(const TnOpcoesReajusteDissidio& opcoes, const TnDecimal& anterior,
                              const TnDecimal& fator, int tipoSalario,
                              const std::optional<TnDecimal>& normativoNoTipo) {
  if (!opcoes.salario || tipoSalario == kTipoSalarioComissaoDissidio || tipoSalario == kTipoSalarioTarefaDissidio)
    return anterior;
  const TnDecimal reajustado = RoundValor(anterior * fator, 2);
  if (opcoes.normativo == TnUsoNormativo::NaoConsiderar || !normativoNoTipo) return reajustado;
  // The normative salary acts as a floor: 1000 with factor 1.05 gives 1050, a normative of 1100
  // raises that to 1100, and one of 1020 changes nothing.
  return *normativoNoTipo > reajustado ? *normativoNoTipo : reajustado;
}

TnDecimal NovoValorDissidio(bool aplicar, const TnDecimal& anterior, const TnDecimal& fator) {
  // The product is returned unrounded, unlike the salary above.
  return aplicar ? anterior * fator : anterior;
}

TnDecimal FatorDissidio(const TnDecimal& percentual) {
  // 5 percent becomes 0.05 and then 1.05; a percentage of 0 gives 1, which leaves amounts
  // unchanged.
  return percentual.Dividir(TnDecimal(100), 8) + TnDecimal(1);
}

}  // namespace corvane
