#include "nEncargosEmpresa_U.h"

#include "nMemoriaCalculo_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"

namespace payroll {

using namespace fw;

namespace {

const TnDecimal kCem(100);

TnDecimal Parte(const TnDecimal& base, const TnDecimal& percentual) {
  return ArredondarCentavos((base * percentual).Dividir(kCem, kEscalaCalculo));
}

std::string Valor(const TnDecimal& v) { return TextoMemoria(v); }
std::string Percentual(const TnDecimal& p) { return TextoPercentual(p); }

}  // namespace

const std::vector<TnEntidadeTerceiro>& EntidadesTerceiros() {
  static const std::vector<TnEntidadeTerceiro> entidades{
      {1, "INSSSALEDUCACAO", "Salário-Educação"}, {2, "INSSINCRA", "INCRA"},     {4, "INSSSENAI", "SENAI"},
      {8, "INSSSESI", "SESI"},                    {16, "INSSSENAC", "SENAC"},    {32, "INSSSESC", "SESC"},
      {64, "INSSSEBRAE", "SEBRAE"},               {128, "INSSDPC", "DPC"},       {256, "INSSFAER", "Fundo Aeroviário"},
      {512, "INSSSENAR", "SENAR"},                {1024, "INSSSEST", "SEST"},    {2048, "INSSSENAT", "SENAT"},
      {4096, "INSSSESCOOP", "SESCOOP"}};
  return entidades;
}

const TnEntidadeTerceiro* EntidadeTerceiro(int codigoTerceiro) {
  for (const auto& e : EntidadesTerceiros())
    if (e.codigo == codigoTerceiro) return &e;
  return nullptr;
}

TnAliquotasEmpresa AliquotasDoSegurado(TnAliquotasEmpresa aliquotas, TnSeguradoINSS segurado) {
  if (segurado != TnSeguradoINSS::ContribuinteIndividual) return aliquotas;
  aliquotas.rat = TnDecimal();
  aliquotas.fap = TnDecimal();
  aliquotas.terceiros = TnDecimal();
  aliquotas.entidades.clear();
  return aliquotas;
}

TnEncargosEmpresa CalcularEncargos(const TnAliquotasEmpresa& a, const TnDecimal& base, bool memoria) {
  TnEncargosEmpresa e;
  if (!a.definidas || base.Sinal() == 0) return e;
  e.base = base;
  auto linha = [&](const std::string& nome, const TnDecimal& percentual, const TnDecimal& valor) {
    if (memoria) e.memoria.push_back(nome + ": " + Valor(base) + " x " + Percentual(percentual) + " = " + Valor(valor));
  };
  e.empresa = Parte(base, a.empresa);
  linha("INSS empresa", a.empresa, e.empresa);
  if (a.entidadeFinanceira.Sinal() != 0) {
    e.entidadeFinanceira = Parte(base, a.entidadeFinanceira);
    linha("INSS entidade financeira", a.entidadeFinanceira, e.entidadeFinanceira);
  }
  // The RAT adjusted by the FAP is what is owed; the FAP's share is kept
  // apart, so that the RAT's own part and its adjustment add up to it.
  const TnDecimal fap = a.fap.Sinal() == 0 ? TnDecimal(1) : a.fap;
  e.rat = Parte(base, a.rat);
  e.acrescimoFAP = Parte(base, a.rat * fap) - e.rat;
  if (memoria)
    e.memoria.push_back("RAT " + Percentual(a.rat) + " x FAP " + fap.ParaTextoBR(4, true) + ": " + Valor(base) + " x " +
                      Percentual((a.rat * fap).Arredondar(4)) + " = " + Valor(e.rat + e.acrescimoFAP) + " (RAT " +
                      Valor(e.rat) + ", ajuste FAP " + Valor(e.acrescimoFAP) + ")");
  if (a.entidades.empty()) {
    e.terceiros = Parte(base, a.terceiros);
    linha("Terceiros", a.terceiros, e.terceiros);
    return e;
  }
  for (const TnTerceiroFPAS& t : a.entidades) {
    const TnDecimal parte = Parte(base, t.aliquota);
    e.porEntidade[t.codigoTerceiro] = e.porEntidade[t.codigoTerceiro] + parte;
    e.terceiros = e.terceiros + parte;
    if (!memoria) continue;
    const TnEntidadeTerceiro* entidade = EntidadeTerceiro(t.codigoTerceiro);
    linha("Terceiros FPAS " + std::to_string(a.codigoFPAS) + ", " +
              (entidade ? std::string(entidade->nome) : "entidade " + std::to_string(t.codigoTerceiro)),
          t.aliquota, parte);
  }
  return e;
}

}  // namespace payroll
