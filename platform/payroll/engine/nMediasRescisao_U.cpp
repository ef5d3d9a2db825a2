#include "nMediasRescisao_U.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/payroll/rules/nDataExperienciaFuncionario_U.h"
#include "nMediasFerias_U.h"
#include "nReciboFerias_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kMesesMedias = 12;
constexpr int kEscalaCentavos = 2;
constexpr const char* kClausulaAssecuratoria = "1";

// Diretor, Estagiário, Diretor Aposentado, Cooperativado, Autônomo, MEI, Côngrua.
constexpr std::array<const char*, 7> kTiposSemContratoCLT = {"04", "05", "08", "09", "11", "12", "99"};

}  // namespace

TnData FimJanelaMediasRescisao(TnData rescisao) { return rescisao.InicioDoMes().SomarDias(-1); }

TnChaveRecibo JanelaMediasRescisao(int empresa, int contrato, TnData admissao, TnData rescisao) {
  TnChaveRecibo c;
  c.empresa = empresa;
  c.contrato = contrato;
  const TnData primeiro = rescisao.InicioDoMes().SomarMeses(-kMesesMedias);
  c.inicioPeriodo = admissao.EhZero() ? primeiro : std::max(primeiro, admissao);
  c.inicioFerias = rescisao;
  return c;
}

TnDecimal MediaVariaveisRescisao(TnDMConexao& con, int empresa, int contrato, TnData admissao, TnData rescisao,
                                 const TnDecimal& salarioHora) {
  const TnChaveRecibo janela = JanelaMediasRescisao(empresa, contrato, admissao, rescisao);
  TnDecimal media = TnDecimal::DeUnidades(0, kEscalaCentavos);
  // Admitted in the termination's month: no month before it to average.
  if (janela.inicioPeriodo > FimJanelaMediasRescisao(rescisao)) return media;
  for (const TnMediaEvento& m : MediasDoRecibo(con, janela, FimJanelaMediasRescisao(rescisao), salarioHora))
    media = media + MediaMensalHoras(m, salarioHora) + MediaMensalValores(m);
  return media.Sinal() > 0 ? media.Arredondar(kEscalaCentavos) : TnDecimal::DeUnidades(0, kEscalaCentavos);
}

bool TipoContratoSemPrazoCLT(const std::string& tipoContr) {
  const std::string_view tipo = ApararEspacos(tipoContr);
  return std::any_of(kTiposSemContratoCLT.begin(), kTiposSemContratoCLT.end(),
                     [&](const char* t) { return tipo == t; });
}

int DiasRestantesPrazo(TnData admissao, int diasContrato, int diasProrrogacao, TnData rescisao) {
  if (rescisao.EhZero()) return 0;
  const TnDataExperienciaFuncionario prazo(std::max(diasContrato, 0), std::max(diasProrrogacao, 0), admissao);
  const TnData fim = diasProrrogacao > 0 ? prazo.PegarDataExeperiencia2() : prazo.PegarDataExeperiencia1();
  if (fim.EhZero() || fim <= rescisao) return 0;
  return fim.Dias() - rescisao.Dias();
}

int DiasRestantesContratoPrazo(TnDMConexao& con, int empresa, int contrato, TnData admissao, TnData rescisao) {
  auto ds = con.Abrir(
      "SELECT F.DIACONTREXP, F.DIAPRORROGCONTREXP, F.CLAUSULAASSEGRESC, T.TIPOCONTR FROM FUNCCONTRATO F LEFT JOIN "
      "TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C",
      {{"E", empresa}, {"C", contrato}});
  if (ds->IsEmpty()) return 0;
  const TnValor clausula = ds->Fields(2).Valor();
  if (!clausula.EhNulo() && ApararEspacos(clausula.ComoString()) == kClausulaAssecuratoria) return 0;
  const TnValor tipo = ds->Fields(3).Valor();
  if (!tipo.EhNulo() && TipoContratoSemPrazoCLT(tipo.ComoString())) return 0;
  return DiasRestantesPrazo(admissao, InteiroOuZero(ds->Fields(0).Valor()), InteiroOuZero(ds->Fields(1).Valor()),
                            rescisao);
}

void CarregarMediasEPrazoRescisao(TnDMConexao& con, const TnDadosContrato& d, TnRescisaoLida& l) {
  TnEntradaRescisao& e = l.entrada;
  const TnDecimal carga(d.cargaHorariaMensal > 0 ? d.cargaHorariaMensal : kCargaHorariaPadraoMinutos);
  e.salarioHora = (e.salario * 60).Dividir(carga, kEscalaCalculo);
  e.mediaVariaveis = MediaVariaveisRescisao(con, l.empresa, l.contrato, e.admissao, e.dataRescisao, e.salarioHora);
  e.diasRestantesContratoPrazo = DiasRestantesContratoPrazo(con, l.empresa, l.contrato, e.admissao, e.dataRescisao);
}

}  // namespace payroll
