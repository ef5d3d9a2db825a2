/*
 * Turns a domestic worker's termination into JavaScript that fills the portal's wizard, one page
 * at a time. Starting the step loads the termination and its items from the database into FDados
 * and FcdsEventos, then opens the employee query page. From there each finished page load comes
 * back with its address, which picks the script to run. The script builder holds no data of its
 * own: it reads FDados by reference, so loading must come before any page is handled. While the
 * items' script is built, a flag records whether code 3065 was met, and that flag decides whether
 * the script may run at all.
 */
#include "nRuvDesligamentoDomesticoPortal_U.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "nControlePortalDomesticoMei_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/nDMPowerParamWebChrome_U.h"

namespace ostrel {

using namespace fw;
using report::LiteralScript;

namespace {

// The three prefixes start the ids of the page's row fields. Linha adds the row number and two
// underscores, so row 13 gives ListaRubricasVencimentos_13__ValorTotal.
constexpr const char* kVencimentos = "ListaRubricasVencimentos_";
constexpr const char* kDescontos = "ListaRubricasDescontos_";
constexpr const char* kInformativas = "ListaRubricasInformativas_";

// The codes whose reference is the sum of their items' references.
bool ReferenciaSomada(int codigo) {
  // Codes outside this list, except 3030 with its own rule, keep each item's own reference, so
  // such a code can give more than one row.
  static constexpr int kSomados[] = {3000, 1100, 1101, 1102, 1103, 1120, 1130, 1131};
  return std::find(std::begin(kSomados), std::end(kSomados), codigo) != std::end(kSomados);
}

// A decimal as the value's text with a decimal comma, no thousands.
std::string TextoVirgula(const TnDecimal& valor) { return valor.ParaTextoBR(-1, false); }

// A money value's text: two decimals at least, with a decimal comma.
std::string TextoValor(const TnDecimal& valor) {
  // A value of 12 becomes "12,00" and 12.5 becomes "12,50", while one that already has two or more
  // decimals keeps its own scale.
  return valor.Escala() < 2 ? valor.ParaTextoBR(2, false) : valor.ParaTextoBR(-1, false);
}

// V: the value rounded to two decimals with a decimal comma, in the page.
std::string ExpressaoValor(const TnDecimal& valor) {
  // The text returned is an expression the browser evaluates, not a finished number. For 12.5 the
  // page computes parseFloat("12.50"), fixes two decimals and yields "12,50".
  return "parseFloat(" + LiteralScript(TextoValor(valor)) + ".replace(',', '.')).toFixed(2).replace('.', ',')";
}

// The integer part of a reference text ("2,50" is 2).
long long InteiroDoTexto(const std::string& texto) {
  // Characters other than digits and a leading minus are skipped, so the dot of a thousands group
  // does no harm: "1.234,50" gives 1234. A text without digits gives 0, which keeps std::stoll
  // from throwing on empty input.
  std::string digitos;
  for (char c : texto) {
    if (c == ',') break;
    if ((c >= '0' && c <= '9') || (c == '-' && digitos.empty())) digitos += c;
  }
  if (digitos.empty() || digitos == "-") return 0;
  return std::stoll(digitos);
}

// Division by zero yields 0, so a contract without a known daily load gives references of 0
// instead of infinity.
double Dividir(double a, double b) { return b == 0 ? 0 : a / b; }

std::string TextoInteiro(long long v) { return std::to_string(v); }

}  // namespace

// ---------------------------------------------------------------- items

std::vector<TnEventoDomesticoPortal> AgruparEventosDomesticoPortal(const std::vector<TnItemRescisaoPortal>& itens) {
  // Two passes are needed because each row carries totals of its whole code: the first collects
  // sums and maxima, the second builds the rows. Two items of code 1210 worth 100 and 50, both
  // with reference 60 and the same unit, end as one row of 150. With references 60 and 120 they
  // stay two rows, each showing 150.
  std::map<int, TnDecimal> soma, somaReferencia, maiorCalculo;
  std::map<int, std::optional<TnDecimal>> referencia3030;
  std::vector<int> ordem;
  for (const TnItemRescisaoPortal& i : itens) {
    if (!soma.count(i.codigo)) {
      ordem.push_back(i.codigo);
      soma[i.codigo] = TnDecimal();
      somaReferencia[i.codigo] = TnDecimal();
      // The maximum starts from the first item's value and not from zero, so a code whose
      // calculation values are all negative still gets its true maximum.
      maiorCalculo[i.codigo] = i.valorCalculo;
    }
    soma[i.codigo] = soma[i.codigo] + i.valor;
    somaReferencia[i.codigo] = somaReferencia[i.codigo] + i.referencia;
    if (i.valorCalculo > maiorCalculo[i.codigo]) maiorCalculo[i.codigo] = i.valorCalculo;
    // For 3030 the reference comes only from the item with this structure code, although the value
    // still sums all items. If several match, the last one read wins.
    if (i.codigo == 3030 && i.estrutura == kEstruturaReferencia3030) referencia3030[i.codigo] = i.referencia;
  }
  // Rows come out in rising code order whatever the order of the input; inside one code they
  // follow the input.
  std::sort(ordem.begin(), ordem.end());
  std::vector<TnEventoDomesticoPortal> eventos;
  for (int codigo : ordem)
    for (const TnItemRescisaoPortal& i : itens) {
      if (i.codigo != codigo) continue;
      TnEventoDomesticoPortal e{codigo, soma[codigo], i.referencia, i.referenciaEm, maiorCalculo[codigo]};
      // Without an item of the reference structure the reference is zero, not that of another 3030
      // item.
      if (codigo == 3030) e.referencia = referencia3030[codigo].value_or(TnDecimal());
      else if (ReferenciaSomada(codigo)) e.referencia = somaReferencia[codigo];
      // valorCalculo can stay out of the comparison, because it is the code's maximum and so equal
      // in all rows of one code.
      const bool repetido = std::any_of(eventos.begin(), eventos.end(), [&](const TnEventoDomesticoPortal& x) {
        return x.codigo == e.codigo && x.valor == e.valor && x.referencia == e.referencia && x.referenciaEm == e.referenciaEm;
      });
      if (!repetido) eventos.push_back(e);
    }
  return eventos;
}

// ---------------------------------------------------------------- scripts

std::string TnScriptsDesligamentoPortal::Continuar() {
  // The four-second delay lets field changes made just before take effect, and a page without the
  // button is left as it is.
  return "setTimeout(function() { var continuar = document.querySelector("
         "\".btn.btn-info.btn-proximo.pull-right[data-command='Continuar']\"); "
         "if (continuar) { continuar.click(); } }, 4000);";
}

std::string TnScriptsDesligamentoPortal::EscolherData(int gatilho) {
  // The date must already be in the field: opening the picker marks that day as active, and
  // clicking it makes the widget itself accept the date. gatilho is the zero-based position of the
  // calendar button on the page.
  return "document.querySelectorAll('.ui-datepicker-trigger')[" + std::to_string(gatilho) +
         "].click(); document.querySelector('.ui-state-default.ui-state-active').click(); ";
}

std::string TnScriptsDesligamentoPortal::Trabalhador() const {
  // The helper's definition is put in front because the script calls esperar. One function clicks
  // the first visible termination link, since offsetParent is null for hidden ones; the other
  // tests whether the movements table has rows.
  return TnRuvObserverDomesticoPortalBase::FuncaoEsperar() +
         "esperar(function() { var itens = document.querySelectorAll('a.item-menu-interno.desligamento'); "
         "for (var i = 0; i < itens.length; i++) { if (itens[i].offsetParent !== null) { itens[i].click(); break; } } }, "
         "function() { return document.querySelectorAll('#TabelaMovimentacoes tbody tr').length > 0; });";
}

std::string TnScriptsDesligamentoPortal::Motivo() const {
  // Maps the termination cause to the value of the portal's reason button; cause 104, for example,
  // clicks the button with value 3.
  static const std::map<int, const char*> kMotivos = {{2, "1"}, {4, "2"}, {12, "4"}, {13, "5"}, {14, "6"}, {104, "3"}};
  // Cause 1 has no button of its own: it takes 99 and then sets the detailed reason list to 01.
  // Setting a value from script raises no event, so change is dispatched by hand for the page to
  // notice.
  if (d_.codigoCausa == 1)
    return "document.querySelector(\"#MotivoDesligamentoPassoAPasso[value='99']\").click(); "
           "var motivo = document.querySelector('#EventoDesligamento_InformacaoDesligamento_MotivoDesligamento'); "
           "motivo.value = \"01\"; motivo.dispatchEvent(new Event('change')); ";
  const auto it = kMotivos.find(d_.codigoCausa);
  // A cause outside the map, including 0 for an empty one, yields no click, and DataEMotivo then
  // only sets the date and continues.
  if (it == kMotivos.end()) return {};
  return "document.querySelector(\"#MotivoDesligamentoPassoAPasso[value='" + std::string(it->second) + "']\").click(); ";
}

std::string TnScriptsDesligamentoPortal::DataEMotivo() const {
  // The timers are nested so that each step waits for the one before: the date after 5 seconds,
  // the reason 10 seconds later, and the continue click 4 seconds after that, about 19 seconds in
  // total.
  return "setTimeout(function() { "
         "document.querySelector('#EventoDesligamento_InformacaoDesligamento_DataDesligamento').value = " +
         LiteralScript(d_.dataResc) + "; " + EscolherData(0) + "setTimeout(function() { " + Motivo() + Continuar() +
         " }, 10000); }, 5000);";
}

std::string TnScriptsDesligamentoPortal::AvisoPrevio() const {
  std::string bloco;
  const int causa = d_.codigoCausa;
  // Notice type 3 is tested before the cause and therefore overrides it. The termination date
  // serves as the communication date, and the notice is not discounted.
  if (d_.avisoPrevio == 3) {
    bloco = "document.querySelector('#DataComunicacaoPedidoDemissao').value = " + LiteralScript(d_.dataResc) + "; " +
            EscolherData(1) + "document.querySelector(\"#DescontarAvisoPrevioDoTrabalhador[value='N']\").click(); ";
  } else if (causa == 0 || causa == 2 || causa == 104) {
    const std::string opcoes =
        "document.querySelectorAll(\"#grupoAvisoPrevioIndenizado input[name='AvisoPrevioIndenizadoPassoAPasso']\")";
    // Notice type 2 takes the first option of the group. Any other type takes the second, which
    // also needs the start date of the notice.
    if (d_.avisoPrevio == 2)
      bloco = opcoes + "[0].click(); ";
    else
      bloco = opcoes + "[1].click(); var inicio = document.querySelector('#DataInicioAvisoPrevio'); inicio.value = " +
              LiteralScript(d_.dataAvPrevio) +
              "; inicio.dispatchEvent(new Event('blur')); inicio.dispatchEvent(new Event('change')); ";
  } else if (causa == 4) {
    bloco = "document.querySelector('#DataComunicacaoPedidoDemissao').value = " + LiteralScript(d_.dataAvPrevio) +
            "; " + EscolherData(1) +
            "var descontar = document.querySelector(\"#DescontarAvisoPrevioDoTrabalhador[value='S']\"); "
            "if (descontar) { descontar.click(); } ";
  }
  // Both timers start together, so the fields are filled at 1 second and the continue click
  // follows at 4. For a cause without a branch above the block is empty and the page is just
  // passed.
  return "setTimeout(function() { " + bloco + "}, 1000); " + Continuar();
}

std::string TnScriptsDesligamentoPortal::FeriasVencidas() const {
  // A box is clicked only while unchecked, because a click on a checked box would clear it.
  // Periods that the page does not show are skipped.
  std::string s =
      "var marcar = function(id) { var caixa = document.querySelector(id); if (caixa && !caixa.checked) { caixa.click(); } }; "
      "marcar('#PeriodosAquisitivosVencidos_1_IncluirPeriodo'); marcar('#PeriodosAquisitivosVencidos_2_IncluirPeriodo'); ";
  // Without a double vacation item in the termination, the page is told to ignore the doubled
  // value of period 2, so that it does not add an amount the termination lacks.
  if (!d_.temFeriasDobro) s += "marcar('#PeriodosAquisitivosVencidos_2_IgnorarValorDobrado'); ";
  return s + Continuar();
}

std::string TnScriptsDesligamentoPortal::DataPagamento() const {
  // Blur and change are dispatched because assigning the value from script triggers neither.
  return "var pagamento = document.querySelector('#DataPagamento'); pagamento.value = " + LiteralScript(d_.dataPgtoResc) +
         "; pagamento.dispatchEvent(new Event('blur')); pagamento.dispatchEvent(new Event('change')); "
         "document.querySelector('#ExibirRubricaZeradas').click();";
}

std::string TnScriptsDesligamentoPortal::Referencia(const TnEventoDomesticoPortal& e) const {
  // For the three known units the reference is held in minutes, and cargaHorariaDiaria is the
  // length of a working day in minutes.
  const double referencia = e.referencia.ParaDouble();
  const double carga = d_.cargaHorariaDiaria;
  if (e.referenciaEm == kReferenciaDia)
    return TnDecimal::DeDouble(Dividir(referencia / 60, carga / 60), 2).ParaTextoBR(2, true);
  if (e.referenciaEm == kReferenciaHora) {
    // 510 minutes become "08:30".
    const long long minutos = std::llround(referencia);
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02lld:%02lld", minutos / 60, minutos % 60);
    return texto;
  }
  if (e.referenciaEm == kReferenciaUnidade)
    return TextoInteiro(static_cast<long long>(std::trunc(Dividir(referencia / 60, carga / 24))));
  // Whole numbers lose their decimals, so 12.00 is written "12" while 2.5 is written "2,5".
  return e.referencia == e.referencia.Arredondar(0) ? TextoInteiro(e.referencia.ParaInt64()) : TextoVirgula(e.referencia);
}

std::string TnScriptsDesligamentoPortal::Linha(const std::string& lista, int k, const std::vector<std::string>& parametros,
                                               const std::string& total) const {
  // parametros and total are inserted as JavaScript expressions, so callers must pass plain text
  // through LiteralScript first. Every element is looked up and tested, so a row missing from the
  // page does not stop the rows after it.
  const std::string base = lista + std::to_string(k) + "__";
  std::string s;
  for (std::size_t j = 0; j < parametros.size(); ++j)
    s += "var parametro = document.getElementById('" + base + "ParametrosTRCT_" + std::to_string(j) +
         "_'); if (parametro) { parametro.value = " + parametros[j] + "; } ";
  // The row is marked as changed by the user before blur is raised, so handlers of that event
  // already find the mark set.
  s += "var total = document.getElementById('" + base + "ValorTotal'); if (total) { total.value = " + total +
       "; var alterada = document.getElementById('" + base +
       "AlteradaPeloUsuario'); if (alterada) { alterada.value = true; } total.dispatchEvent(new Event('blur')); } ";
  return s;
}

std::string TnScriptsDesligamentoPortal::LinhaEvento(const TnEventoDomesticoPortal& e, bool& feriasSobreAviso) const {
  // The shift is 1 when there is more than one expired vacation period and no double vacation
  // item. The earnings rows above row 3 then move down by one; rows 1 to 3 and the discount and
  // informative lists stay fixed.
  const int s = Deslocamento();
  const std::string V = ExpressaoValor(e.valor);
  const std::string R = Referencia(e);
  const std::string calculo = LiteralScript(TextoVirgula(e.valorCalculo));
  auto ganho = [&](int k, const std::vector<std::string>& p = {}) { return Linha(kVencimentos, k, p, V); };
  auto desconto = [&](int k, const std::vector<std::string>& p = {}) { return Linha(kDescontos, k, p, V); };
  switch (e.codigo) {
    case 1100: case 1101: case 1102: case 1103:
      // Consecutive codes map to consecutive rows: 1102 goes to row 15, or 16 with the shift.
      return ganho(13 + (e.codigo - 1100) + s, {LiteralScript(R), calculo});
    case 1130: {
      const double m = e.valorCalculo.ParaDouble();
      // This text stands when there is no calculation value. Otherwise the minutes are split into
      // hours and minutes, so 630 gives "10:30".
      std::string horas = "000:01";
      if (m > 0) {
        const long long H = static_cast<long long>(std::trunc(m / 60));
        const long long M = static_cast<long long>(std::trunc(m - 60.0 * H));
        horas = std::to_string(H) + ":" + std::to_string(M);
      }
      return ganho(19 + s, {LiteralScript(horas), LiteralScript(R)});
    }
    case 1210: return ganho(18 + s, {LiteralScript(R), calculo});
    case 1410: return ganho(28 + s);
    case 1720: return ganho(9 + s);
    case 1910: case 1920: case 1930: case 1940:
      // These codes advance in tens, so 1930 falls on 33 + 2 = 35 before the shift.
      return ganho(33 + (e.codigo - 1910) / 10 + s);
    case 3000: return ganho(1, {LiteralScript(std::to_string(d_.diasTrab))});
    case 3010: return ganho(7 + s);
    case 3020: return ganho(2, {LiteralScript(R)});
    case 3030: return ganho(6 + s, {LiteralScript(R)});
    case 3040: return ganho(46 + s);
    case 3050: return ganho(4 + s, {LiteralScript(R)});
    case 3060:
      // With the shift, row 4 holds part of the same amount. Row 3 therefore gets the item's value
      // less what the page shows in row 4: a value of 900 with "300,00" in row 4 leaves "600,00".
      // The page's thousands dots are removed before its comma becomes a point.
      if (s != 1) return ganho(3);
      return Linha(kVencimentos, 3, {},
                   "(parseFloat(" + LiteralScript(TextoValor(e.valor)) +
                       ".replace(',', '.')) - parseFloat(document.getElementById('" + std::string(kVencimentos) +
                       "4__ValorTotal').value.replace(/\\./g, '').replace(',', '.'))).toFixed(2).replace('.', ',')");
    case 3065:
      // The flag is only ever raised here, so the caller must pass it in as false.
      feriasSobreAviso = true;
      return ganho(8 + s);
    case 3100: return ganho(11 + s);
    case 3120: return ganho(12 + s);
    case 3508: return ganho(40 + s);
    case 3510: return ganho(42 + s);
    case 1701: return Linha(kInformativas, 2, {}, V);
    case 1711: return Linha(kInformativas, 3, {}, V);
    case 1740: return Linha(kInformativas, 4, {}, V);
    case 5000: return desconto(11, {LiteralScript(R)});
    case 5010: return desconto(12);
    case 5029: return desconto(9);
    case 5040: return desconto(6);
    case 5090: return desconto(3);
    case 5098: return desconto(5);
    case 5140: return desconto(17);
    case 5170: return desconto(16);
    case 5060: {
      // Splits the absence into whole days for row 1 and a remainder for row 0, sharing the value
      // in proportion. With n = 1000, a load of 440 and a value of 100, d is 2 and r is 120, so
      // row 0 gets 12,00 and row 1 gets 88,00.
      const long long n = InteiroDoTexto(R);
      const long long h = static_cast<long long>(d_.cargaHorariaDiaria);
      if (n <= 0) return desconto(1, {LiteralScript(R)});
      const long long d = h == 0 ? 0 : n / h;
      // With a load of zero the remainder is all of n, so the whole value lands in row 0 and row 1
      // gets zero.
      const long long r = n - (h == 0 ? 0 : (n / h) * h);
      if (r == 0) return desconto(1, {LiteralScript(std::to_string(d))});
      // Multiplying before dividing means rounding to cents happens once, at the end.
      const TnDecimal parte = e.valor * TnDecimal::DeUnidades(r, 0);
      const TnDecimal resto = e.valor * TnDecimal::DeUnidades(n - r, 0);
      const TnDecimal divisor = TnDecimal::DeUnidades(n, 0);
      return Linha(kDescontos, 0, {}, ExpressaoValor(parte.Dividir(divisor, 2))) +
             Linha(kDescontos, 1, {LiteralScript(std::to_string(d))}, ExpressaoValor(resto.Dividir(divisor, 2)));
    }
    case 5070: {
      const long long n = InteiroDoTexto(R);
      // Only whole days are sent: 1000 with a load of 440 gives 2. A reference that is not
      // positive is passed on unchanged.
      const std::string p = n <= 0 ? R : TextoInteiro(static_cast<long long>(std::trunc(Dividir(static_cast<double>(n), d_.cargaHorariaDiaria))));
      return desconto(2, {LiteralScript(p)});
    }
    default:
      // A code without a row in the portal adds nothing to the script and raises no error.
      return {};
  }
}

std::string TnScriptsDesligamentoPortal::Verbas(const std::vector<TnEventoDomesticoPortal>& eventos,
                                                bool& feriasSobreAviso) const {
  // All rows are filled in one timer, and the continue click is scheduled only after the last of
  // them. Building the text also sets feriasSobreAviso, so this must run before FaltaSepararFerias
  // is asked.
  std::string linhas;
  for (const TnEventoDomesticoPortal& e : eventos) linhas += LinhaEvento(e, feriasSobreAviso);
  return "setTimeout(function() { " + linhas + Continuar() + " }, 5000);";
}

bool TnScriptsDesligamentoPortal::FaltaSepararFerias(bool feriasSobreAviso) const {
  // True for cause 4 with notice type 2 or 4 and more than zero indemnified notice days, when no
  // 3065 item was met. Missing days count as none.
  return d_.codigoCausa == 4 && (d_.avisoPrevio == 2 || d_.avisoPrevio == 4) && d_.diasAvInden && *d_.diasAvInden > 0 &&
         !feriasSobreAviso;
}

std::string TnScriptsDesligamentoPortal::Resumo() const {
  // An absent percentage leaves the alimony option untouched; a percentage of zero still ticks it.
  if (!d_.percentualPensao) return {};
  return "document.querySelector('#TrabalhadorPagaPensaoAlimenticia').click(); "
         "document.querySelector('#EventoDesligamento_InformacaoDesligamento_PercentualPensaoAlimenticia').value = " +
         LiteralScript(d_.percentualPensao->ParaTextoBR(2, false)) + ";";
}

// ---------------------------------------------------------------- the step

namespace {

// The table name is joined to the text by literal concatenation, so TABELA must be a string
// literal. The last two subqueries look only at periods that start before the latest one and are
// null when there is just one. CAUSADEMISSAO is left joined so that a termination without a known
// cause is still returned.
#define DESLIGAMENTO_PORTAL_PRINCIPAL(TABELA)                                                                        \
  "SELECT D.CODIGOFUNCCONTR, D.COMPLEMENTAR, FC.MATRICULAESOCIAL, FC.DATAADM, FP.CPFFUNC, R.DATARESC, "              \
  "R.DATAAVPREVIO, R.AVISOPREVIO, R.DATAPGTORESC, R.DIASTRAB, R.CODIGOCAUSA, R.DIASAVINDEN, C.CODIGOMOTIVODESLIG, "  \
  "T.DATA AS DATATRANSACAO, "                                                                                        \
  "(SELECT MAX(P.DATAINICIAL) FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = D.CODIGOEMPRESA "                          \
  "AND P.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR AND P.SITPERIODO IN (3, 8)) AS INICIOULTIMOPERIODO, "                    \
  "(SELECT MAX(P.DATAFINAL) FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = D.CODIGOEMPRESA "                            \
  "AND P.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR AND P.SITPERIODO IN (3, 8)) AS FIMULTIMOPERIODO, "                       \
  "(SELECT MIN(P.DATAINICIAL) FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = D.CODIGOEMPRESA "                          \
  "AND P.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR AND P.SITPERIODO IN (3, 8) AND P.DATAINICIAL < (SELECT MAX(Q.DATAINICIAL) " \
  "FROM PERIODOAQUIS Q WHERE Q.CODIGOEMPRESA = D.CODIGOEMPRESA AND Q.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR "           \
  "AND Q.SITPERIODO IN (3, 8))) AS INICIOPRIMEIROPERIODO, "                                                          \
  "(SELECT MAX(P.DATAFINAL) FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = D.CODIGOEMPRESA "                            \
  "AND P.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR AND P.SITPERIODO IN (3, 8) AND P.DATAINICIAL < (SELECT MAX(Q.DATAINICIAL) " \
  "FROM PERIODOAQUIS Q WHERE Q.CODIGOEMPRESA = D.CODIGOEMPRESA AND Q.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR "           \
  "AND Q.SITPERIODO IN (3, 8))) AS FIMULTIMOPERIODODOBRO "                                                           \
  "FROM " TABELA " D "                                                                                               \
  "JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO " \
  "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = D.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR "             \
  "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "                                                  \
  "JOIN RESCISAO R ON R.CODIGOEMPRESA = D.CODIGOEMPRESA AND R.COMPLEMENTAR = D.COMPLEMENTAR "                         \
  "AND R.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR "                                                                        \
  "LEFT JOIN CAUSADEMISSAO C ON C.CODIGOCAUSA = R.CODIGOCAUSA "                                                       \
  "WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO"

constexpr const char* kSqlPrincipal2299 = DESLIGAMENTO_PORTAL_PRINCIPAL("ESOCIALDADOSS2299");
constexpr const char* kSqlPrincipal2399 = DESLIGAMENTO_PORTAL_PRINCIPAL("ESOCIALDADOSS2399");
#undef DESLIGAMENTO_PORTAL_PRINCIPAL

// Items whose EVENTO row has no domestic portal code are left out here and therefore never reach
// the portal.
constexpr const char* kSqlEventosDesligamento =
    "SELECT E.CODIGOEVENTOESOCIALDOMESTMEI, RE.VALOREVENTO, RE.REFEREVENTO, E.REFEREVENTO AS REFERENCIAEM, "
    "E.CODIGOESTRUT, E.VALORCALCULO FROM RESCISAOEVENTO RE JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO "
    "WHERE RE.CODIGOEMPRESA = :CODIGOEMPRESA AND RE.COMPLEMENTAR = :COMPLEMENTAR AND RE.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND E.CODIGOEVENTOESOCIALDOMESTMEI IS NOT NULL ORDER BY E.CODIGOEVENTOESOCIALDOMESTMEI, RE.CODIGOEVENTO";

TnDecimal DecimalOuZero(const TnField& campo) { return campo.EhNulo() ? TnDecimal() : campo.Valor().ComoDecimal(); }

std::string DataOuVazio(const TnField& campo) { return campo.EhNulo() ? std::string() : campo.ComoString(); }

}  // namespace

const char* TnRuvDesligamentoDomesticoPortal::SqlPrincipal() { return kSqlPrincipal2299; }
const char* TnRuvDesligamentoDomesticoPortal::SqlEventos() { return kSqlEventosDesligamento; }

TnRuvDesligamentoDomesticoPortal::TnRuvDesligamentoDomesticoPortal() = default;
TnRuvDesligamentoDomesticoPortal::~TnRuvDesligamentoDomesticoPortal() = default;

void TnRuvDesligamentoDomesticoPortal::CarregarDados() {
  CarregarDataSetPrincipal(kSqlPrincipal2299);
  // The second table is tried only when the first has no row for the transaction; both statements
  // return the same columns, so the code below need not know which one answered.
  if (DataSetPrincipal().IsEmpty()) CarregarDataSetPrincipal(kSqlPrincipal2399);
  TnClientDataSet& ds = DataSetPrincipal();
  if (ds.IsEmpty())
    throw std::runtime_error("A transação " + std::to_string(CodigoTransacao()) + " não tem rescisão a enviar ao portal.");
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const int contrato = ds.FieldByName("CODIGOFUNCCONTR").ComoInteger();
  const int complementar = ds.FieldByName("COMPLEMENTAR").ComoInteger();
  const TnData dataResc = ds.FieldByName("DATARESC").Valor().ComoData();
  // Clearing first matters for the optional fields, which are assigned only when a value exists
  // and would otherwise keep those of an earlier load.
  FDados = {};
  FDados.dataResc = DataOuVazio(ds.FieldByName("DATARESC"));
  FDados.dataAvPrevio = DataOuVazio(ds.FieldByName("DATAAVPREVIO"));
  FDados.dataPgtoResc = DataOuVazio(ds.FieldByName("DATAPGTORESC"));
  FDados.avisoPrevio = ds.FieldByName("AVISOPREVIO").EhNulo() ? 0 : ds.FieldByName("AVISOPREVIO").ComoInteger();
  FDados.diasTrab = ds.FieldByName("DIASTRAB").EhNulo() ? 0 : ds.FieldByName("DIASTRAB").ComoInteger();
  FDados.codigoCausa = ds.FieldByName("CODIGOCAUSA").EhNulo() ? 0 : ds.FieldByName("CODIGOCAUSA").ComoInteger();
  if (!ds.FieldByName("DIASAVINDEN").EhNulo()) FDados.diasAvInden = ds.FieldByName("DIASAVINDEN").ComoInteger();
  FDados.inicioUltimoPeriodo = DataOuVazio(ds.FieldByName("INICIOULTIMOPERIODO"));
  FDados.fimUltimoPeriodo = DataOuVazio(ds.FieldByName("FIMULTIMOPERIODO"));
  FDados.inicioPrimeiroPeriodo = DataOuVazio(ds.FieldByName("INICIOPRIMEIROPERIODO"));
  FDados.fimUltimoPeriodoDobro = DataOuVazio(ds.FieldByName("FIMULTIMOPERIODODOBRO"));

  // The schedule in force at the later of the admission and the transaction.
  TnData referencia = ds.FieldByName("DATAADM").Valor().ComoData();
  if (!ds.FieldByName("DATATRANSACAO").EhNulo() && ds.FieldByName("DATATRANSACAO").Valor().ComoData() > referencia)
    referencia = ds.FieldByName("DATATRANSACAO").Valor().ComoData();
  auto escala = conexao.AbrirRO(
      "SELECT E.CARGAHORDIARIA FROM FUNCESCALA F JOIN ESCALA E ON E.CODIGOESCALA = F.CODIGOESCALA "
      "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND F.DATAINICIAL <= :DATA "
      "ORDER BY F.DATAINICIAL DESC",
      {{"CODIGOEMPRESA", TnValor(CodigoEmpresa())}, {"CODIGOFUNCCONTR", TnValor(contrato)}, {"DATA", TnValor(referencia)}});
  // The newest schedule comes first and only that row is read. Without one the daily load stays 0,
  // and references in days or twelfths become 0.
  if (!escala->IsEmpty() && !escala->FieldByName("CARGAHORDIARIA").EhNulo())
    FDados.cargaHorariaDiaria = escala->FieldByName("CARGAHORDIARIA").ComoDouble();

  std::vector<TnItemRescisaoPortal> itens;
  auto eventos = conexao.AbrirRO(kSqlEventosDesligamento, {{"CODIGOEMPRESA", TnValor(CodigoEmpresa())},
                                                           {"COMPLEMENTAR", TnValor(complementar)},
                                                           {"CODIGOFUNCCONTR", TnValor(contrato)}});
  for (eventos->First(); !eventos->Eof(); eventos->Next())
    itens.push_back({eventos->FieldByName("CODIGOEVENTOESOCIALDOMESTMEI").ComoInteger(),
                     DecimalOuZero(eventos->FieldByName("VALOREVENTO")), DecimalOuZero(eventos->FieldByName("REFEREVENTO")),
                     eventos->FieldByName("REFERENCIAEM").EhNulo() ? 0 : eventos->FieldByName("REFERENCIAEM").ComoInteger(),
                     eventos->FieldByName("CODIGOESTRUT").ComoString(), DecimalOuZero(eventos->FieldByName("VALORCALCULO"))});
  FcdsEventos = AgruparEventosDomesticoPortal(itens);

  // Counts the items by structure code directly, because the grouped rows no longer carry it. The
  // result feeds both Deslocamento and the expired vacation page.
  auto dobro = conexao.AbrirRO(
      "SELECT COUNT(*) AS QTDE FROM RESCISAOEVENTO RE JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO "
      "WHERE RE.CODIGOEMPRESA = :CODIGOEMPRESA AND RE.COMPLEMENTAR = :COMPLEMENTAR AND RE.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
      "AND E.CODIGOESTRUT = :ESTRUTURA",
      {{"CODIGOEMPRESA", TnValor(CodigoEmpresa())}, {"COMPLEMENTAR", TnValor(complementar)},
       {"CODIGOFUNCCONTR", TnValor(contrato)}, {"ESTRUTURA", TnValor(std::string(kEstruturaFeriasDobro))}});
  FDados.temFeriasDobro = dobro->FieldByName("QTDE").ComoInteger() > 0;

  // Only periods in situation 3 that ended before the termination date count; more than one can
  // shift the earnings rows.
  auto vencidas = conexao.AbrirRO(
      "SELECT COUNT(*) AS QTDE FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
      "AND SITPERIODO = 3 AND DATAFINAL < :DATARESC",
      {{"CODIGOEMPRESA", TnValor(CodigoEmpresa())}, {"CODIGOFUNCCONTR", TnValor(contrato)}, {"DATARESC", TnValor(dataResc)}});
  FDados.feriasVencidas = vencidas->FieldByName("QTDE").ComoInteger();

  auto pensao = conexao.AbrirRO(
      "SELECT PERCVALOR FROM PENSAOJUD WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
      "AND DATAINICIAL <= :DATARESC AND DATAFINAL >= :DATARESC ORDER BY CODIGOBENEF",
      {{"CODIGOEMPRESA", TnValor(CodigoEmpresa())}, {"CODIGOFUNCCONTR", TnValor(contrato)}, {"DATARESC", TnValor(dataResc)}});
  // Only the first alimony order by beneficiary code is used. A row with a null percentage counts
  // as zero, not as absent.
  if (!pensao->IsEmpty()) FDados.percentualPensao = DecimalOuZero(pensao->FieldByName("PERCVALOR"));
}

void TnRuvDesligamentoDomesticoPortal::IniciarProcessamento(INavegadorChrome& navegador) {
  // The base is started first, and the data is loaded before the browser is sent on, because the
  // page that opens is answered from FDados. If loading throws, no navigation takes place.
  TnRuvObserverDomesticoPortalBase::IniciarProcessamento(navegador);
  CarregarDados();
  FMaisDeUmaFeriasVencidas = FDados.feriasVencidas > 1;
  FEventoFeriasSobreAvisoExiste = false;
  ExecutarScript("var consulta = document.querySelector('#menuConsultaEmpregado'); "
                 "if (consulta) { window.location.href = consulta.href; }");
}

void TnRuvDesligamentoDomesticoPortal::NotifyDocumentComplete(const std::string& endereco) {
  // Page loads that arrive after the step has ended are ignored.
  if (Encerrado()) return;
  const TnScriptsDesligamentoPortal scripts(FDados);
  // Addresses are matched by substring, so host and trailing parameters do not matter; an address
  // that matches no branch does nothing.
  auto contem = [&](const char* caminho) { return endereco.find(caminho) != std::string::npos; };
  if (contem("/portal/Trabalhador/ConsultaDomestico?origem")) {
    PassoTrabalhador();
  } else if (contem("/portal/Desligamento/RegistrarDomestico/MotivoRescisao")) {
    ExecutarScript(scripts.DataEMotivo());
  } else if (contem("/portal/Desligamento/RegistrarDomestico/AvisoPrevio")) {
    ExecutarScript(scripts.AvisoPrevio());
  } else if (contem("/portal/Desligamento/RegistrarDomestico/FeriasVencidas")) {
    ExecutarScript(scripts.FeriasVencidas());
  } else if (contem("/portal/Desligamento/RegistrarDomestico/VerbasRescisorias")) {
    PassoVerbas();
  } else if (contem("/portal/Desligamento/RegistrarDomestico/ResumoRecolhimentos")) {
    PassoResumo();
  }
}

void TnRuvDesligamentoDomesticoPortal::PassoTrabalhador() {
  ClicarMatriculaPorCPF();
  ExecutarScript(TnScriptsDesligamentoPortal(FDados).Trabalhador());
}

void TnRuvDesligamentoDomesticoPortal::PassoVerbas() {
  const TnScriptsDesligamentoPortal scripts(FDados);
  ExecutarScript(scripts.DataPagamento());
  // The text is built before it is needed because building it is what sets the flag tested next.
  // On rejection it is dropped, so no item is typed and the wizard does not move on.
  const std::string verbas = scripts.Verbas(FcdsEventos, FEventoFeriasSobreAvisoExiste);
  if (scripts.FaltaSepararFerias(FEventoFeriasSobreAvisoExiste)) {
    ColocarTransacaoRejeitada(kMsgSepararFeriasIndenizadas, kSolucaoSepararFeriasIndenizadas);
    return;
  }
  ExecutarScript(verbas);
}

void TnRuvDesligamentoDomesticoPortal::PassoResumo() {
  ExecutarScript(TnScriptsDesligamentoPortal(FDados).Resumo());
  // With sending to production switched off, the step stops before the concluding click and does
  // not mark the transaction as processed.
  if (ConfigTransmissaoDoAmbiente().naoEnviareSocialProducao) {
    nShowMessage(kMsgInformacoesInseridasPortal);
    return;
  }
  ExecutarScript("document.querySelector(\".btn.btn-info.btn-proximo.pull-right[data-command='Concluir']\").click();");
  ColocarTransacaoProcessada();
}

}  // namespace ostrel

namespace nRuvDesligamentoDomesticoPortal_U {
namespace {
void RegistrarDesligamento() {
  // The factory makes a new object at each call, so no state passes from one step object to the
  // next.
  ostrel::RegistrarEtapaPortalDomestico("S-2299", [] { return std::make_shared<ostrel::TnRuvDesligamentoDomesticoPortal>(); });
}
// Passes an empty factory under the same event code, the counterpart of the registration above.
void RetirarDesligamento() { ostrel::RegistrarEtapaPortalDomestico("S-2299", {}); }
const fw::TnUnidadeModulo kUnidade({.aoIniciar = RegistrarDesligamento, .aoFinalizar = RetirarDesligamento});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDesligamentoDomesticoPortal_U
