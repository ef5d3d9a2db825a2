#include "nInformacoesIRRF_U.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "nEscritorBase_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnSomasIRRF = std::map<std::pair<int, std::string>, TnDecimal>;  // (tpRend, CPF) -> amount

// The amounts of the rows of accumulated income (`rra`) or of the others,
// per income kind and the beneficiary's CPF.
TnSomasIRRF SomarDetalhesIRRF(const std::vector<TnDetalheIRRFPagamento>& detalhes, const std::string& cpfTrabalhador,
                              int (*tipoRendimento)(int), bool rra) {
  TnSomasIRRF somas;
  for (const TnDetalheIRRFPagamento& d : detalhes) {
    const int tpRend = tipoRendimento(d.incidencia);
    if (d.rra != rra || tpRend == 0 || d.cpf == cpfTrabalhador || d.valor.Sinal() <= 0) continue;
    TnDecimal& soma = somas[{tpRend, d.cpf}];
    soma = soma + d.valor;
  }
  return somas;
}

// An alimony paid out of accumulated income: the layout takes it only as
// income kind 18 under the accumulated income's revenue code.
int TipoRendimentoPensaoRRA(int incidencia) { return TipoRendimentoPensao(incidencia) != 0 ? 18 : 0; }

// An amount the layout takes only when positive.
void ValorPositivoIRRF(TnDocumentoXMLEvento::TnNo no, const char* nome, const std::optional<TnDecimal>& valor) {
  if (valor && valor->Sinal() > 0) no.Texto(nome, ValorESocial(*valor));
}

// infoIRCR of a revenue code: dedDepen, penAlim, previdCompl and
// infoProcRet in the layout's order.
void EscreverInfoIRCR(TnDocumentoXMLEvento::TnNo ircr, const char* tpCR, const TnSomasIRRF& dependentes,
                      const TnSomasIRRF& pensoes, const TnPrevidenciasIRRF& previdencias,
                      const TnProcessosRetencao& processos) {
  ircr.Texto("tpCR", tpCR);
  for (const auto& [chave, valor] : dependentes)
    ircr.Filho("dedDepen")
        .Texto("tpRend", std::to_string(chave.first))
        .Texto("cpfDep", chave.second)
        .Texto("vlrDedDep", ValorESocial(valor));
  for (const auto& [chave, valor] : pensoes)
    ircr.Filho("penAlim")
        .Texto("tpRend", std::to_string(chave.first))
        .Texto("cpfDep", chave.second)
        .Texto("vlrDedPenAlim", ValorESocial(valor));
  for (const auto& [chave, plano] : previdencias) {
    auto prev = ircr.Filho("previdCompl");
    prev.Texto("tpPrev", std::to_string(chave.first)).Texto("cnpjEntidPC", chave.second);
    ValorPositivoIRRF(prev, "vlrDedPC", plano.mensal);
    ValorPositivoIRRF(prev, "vlrDedPC13", plano.decimo13);
  }
  for (const auto& [chave, processo] : processos) {
    auto ret = ircr.Filho("infoProcRet");
    ret.Texto("tpProcRet", std::to_string(std::get<0>(chave))).Texto("nrProcRet", std::get<1>(chave));
    if (std::get<2>(chave) != 0) ret.Texto("codSusp", std::to_string(std::get<2>(chave)));
    for (const auto& [indApuracao, v] : processo.valores) {
      auto valores = ret.Filho("infoValores");
      valores.Texto("indApuracao", std::to_string(indApuracao));
      ValorPositivoIRRF(valores, "vlrNRetido", v.vlrNRetido);
      ValorPositivoIRRF(valores, "vlrDepJud", v.vlrDepJud);
      ValorPositivoIRRF(valores, "vlrCmpAnoCal", v.vlrCmpAnoCal);
      ValorPositivoIRRF(valores, "vlrCmpAnoAnt", v.vlrCmpAnoAnt);
      ValorPositivoIRRF(valores, "vlrRendSusp", v.vlrRendSusp);
      for (const auto& [tipo, d] : v.dedSusp) {
        auto ded = valores.Filho("dedSusp");
        ded.Texto("indTpDeducao", std::to_string(tipo.first));
        ValorPositivoIRRF(ded, "vlrDedSusp", d.vlrDedSusp);
        if (!tipo.second.empty()) ded.Texto("cnpjEntidPC", tipo.second);
        ValorPositivoIRRF(ded, "vlrPatrocFunp", d.vlrPatrocFunp);
        for (const auto& [cpf, valor] : d.benefPen)
          if (valor.Sinal() > 0) ded.Filho("benefPen").Texto("cpfDep", cpf).Texto("vlrDepenSusp", ValorESocial(valor));
      }
    }
  }
}

}  // namespace

int TipoRendimentoDependente(int incidencia) { return incidencia >= 11 && incidencia <= 13 ? incidencia : 0; }

int TipoRendimentoPensao(int incidencia) {
  switch (incidencia) {
    case 51: return 11;
    case 52: return 12;
    case 53: return 13;
    case 54: return 14;
    case 55: return 18;
    default: return 0;
  }
}

int TipoPrevidenciaComplementar(int incidencia) {
  switch (incidencia) {
    case 46: case 47: case 48: return 1;
    case 61: case 62: case 66: return 2;
    case 63: case 64: case 65: return 3;
    default: return 0;
  }
}

bool EhPrevidenciaDecimoTerceiro(int incidencia) { return incidencia == 47 || incidencia == 62 || incidencia == 64; }

void SomarPrevidencia(TnPrevidenciasIRRF& previdencias, const std::string& cnpj,
                      const std::vector<TnDetalheIRRFPagamento>& detalhes, const std::string& cpfTrabalhador) {
  for (const TnDetalheIRRFPagamento& d : detalhes) {
    const int tipo = TipoPrevidenciaComplementar(d.incidencia);
    if (tipo == 0 || d.cpf != cpfTrabalhador || d.valor.Sinal() <= 0) continue;
    TnPrevidenciaComplementarIRRF& plano = previdencias[{tipo, cnpj}];
    TnDecimal& soma = EhPrevidenciaDecimoTerceiro(d.incidencia) ? plano.decimo13 : plano.mensal;
    soma = soma + d.valor;
  }
}

void SomarPlanosSaude(TnPlanosSaudeIRRF& total, const TnPlanosSaudeIRRF& parte) {
  for (const auto& [cnpj, plano] : parte) {
    TnPlanoSaudeIRRF& soma = total[cnpj];
    soma.titular = soma.titular + plano.titular;
    for (const auto& [cpf, valor] : plano.dependentes) {
      TnDecimal& dependente = soma.dependentes[cpf];
      dependente = dependente + valor;
    }
  }
}

std::vector<TnDetalheIRRFPagamento> DetalhesIRRFDe(const std::vector<TnDetalheIRRFPagamento>& detalhes, bool rra) {
  std::vector<TnDetalheIRRFPagamento> r;
  std::copy_if(detalhes.begin(), detalhes.end(), std::back_inserter(r),
               [rra](const TnDetalheIRRFPagamento& d) { return d.rra == rra; });
  return r;
}

bool TemInformacoesIRRF(const std::vector<TnDetalheIRRFPagamento>& detalhes, const std::string& cpfTrabalhador) {
  return !SomarDetalhesIRRF(detalhes, cpfTrabalhador, TipoRendimentoDependente, false).empty() ||
         !SomarDetalhesIRRF(detalhes, cpfTrabalhador, TipoRendimentoPensao, false).empty() ||
         !SomarDetalhesIRRF(detalhes, cpfTrabalhador, TipoRendimentoPensaoRRA, true).empty();
}

void EscreverInfoIRComplem(TnDocumentoXMLEvento::TnNo beneficiario, const std::string& cpfTrabalhador,
                           const TnInformacoesIRRF& informacoes) {
  const TnSomasIRRF dependentes =
      SomarDetalhesIRRF(informacoes.detalhes, cpfTrabalhador, TipoRendimentoDependente, false);
  const TnSomasIRRF pensoes = SomarDetalhesIRRF(informacoes.detalhes, cpfTrabalhador, TipoRendimentoPensao, false);
  const TnProcessosRetencao& processos = informacoes.processos;
  const bool temCR = !dependentes.empty() || !pensoes.empty() || !processos.empty() || !informacoes.previdencias.empty();
  // Accumulated income: no dependant's deduction nor process under its code.
  const TnSomasIRRF pensoesRRA = SomarDetalhesIRRF(informacoes.detalhes, cpfTrabalhador, TipoRendimentoPensaoRRA, true);
  const bool temRRA = !pensoesRRA.empty() || !informacoes.previdenciasRRA.empty();
  const auto deduziu = [](const TnPlanoSaudeIRRF& plano) {
    return plano.titular.Sinal() > 0 || std::any_of(plano.dependentes.begin(), plano.dependentes.end(),
                                                    [](const auto& d) { return d.second.Sinal() > 0; });
  };
  const bool temSaude = std::any_of(informacoes.planosSaude.begin(), informacoes.planosSaude.end(),
                                    [&](const auto& p) { return deduziu(p.second); });
  if (!temCR && !temRRA && !temSaude) return;
  auto complem = beneficiario.Filho("infoIRComplem");
  for (const TnBeneficiarioIR& b : informacoes.semCadastro) {
    auto dep = complem.Filho("infoDep");
    dep.Texto("cpfDep", b.cpf);
    if (!b.nascimento.EhZero()) dep.Texto("dtNascto", DataESocial(b.nascimento));
    dep.TextoOpcional("nome", b.nome);
  }
  if (temCR)
    EscreverInfoIRCR(complem.Filho("infoIRCR"), kCodigoReceitaIRRFSalarios, dependentes, pensoes,
                     informacoes.previdencias, processos);
  if (temRRA)
    EscreverInfoIRCR(complem.Filho("infoIRCR"), kCodigoReceitaIRRFRRA, {}, pensoesRRA, informacoes.previdenciasRRA, {});
  for (const auto& [cnpj, plano] : informacoes.planosSaude) {
    if (!deduziu(plano)) continue;  // nothing the operator deducted
    auto saude = complem.Filho("planSaude");
    saude.Texto("cnpjOper", cnpj)
        .Texto("vlrSaudeTit", ValorESocial(plano.titular.Sinal() > 0 ? plano.titular : TnDecimal(0)));
    for (const auto& [cpf, valor] : plano.dependentes)
      if (valor.Sinal() > 0) saude.Filho("infoDepSau").Texto("cpfDep", cpf).Texto("vlrSaudeDep", ValorESocial(valor));
  }
}

}  // namespace bookkeeping
