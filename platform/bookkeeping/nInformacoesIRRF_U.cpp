#include "nInformacoesIRRF_U.h"

#include <map>
#include <utility>

#include "nEscritorBase_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnSomasIRRF = std::map<std::pair<int, std::string>, TnDecimal>;  // (tpRend, CPF) -> amount

TnSomasIRRF SomarDetalhesIRRF(const std::vector<TnDetalheIRRFPagamento>& detalhes, const std::string& cpfTrabalhador,
              int (*tipoRendimento)(int)) {
  TnSomasIRRF somas;
  for (const TnDetalheIRRFPagamento& d : detalhes) {
    const int tpRend = tipoRendimento(d.incidencia);
    if (tpRend == 0 || d.cpf == cpfTrabalhador || d.valor.Sinal() <= 0) continue;
    TnDecimal& soma = somas[{tpRend, d.cpf}];
    soma = soma + d.valor;
  }
  return somas;
}

// An amount the layout takes only when positive.
void ValorPositivoIRRF(TnDocumentoXMLEvento::TnNo no, const char* nome, const std::optional<TnDecimal>& valor) {
  if (valor && valor->Sinal() > 0) no.Texto(nome, ValorESocial(*valor));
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

bool TemInformacoesIRRF(const std::vector<TnDetalheIRRFPagamento>& detalhes, const std::string& cpfTrabalhador) {
  return !SomarDetalhesIRRF(detalhes, cpfTrabalhador, TipoRendimentoDependente).empty() ||
         !SomarDetalhesIRRF(detalhes, cpfTrabalhador, TipoRendimentoPensao).empty();
}

void EscreverInfoIRComplem(TnDocumentoXMLEvento::TnNo beneficiario, const std::string& cpfTrabalhador,
                           const std::vector<TnDetalheIRRFPagamento>& detalhes,
                           const std::vector<TnBeneficiarioIR>& semCadastro, const TnProcessosRetencao& processos) {
  const TnSomasIRRF dependentes = SomarDetalhesIRRF(detalhes, cpfTrabalhador, TipoRendimentoDependente);
  const TnSomasIRRF pensoes = SomarDetalhesIRRF(detalhes, cpfTrabalhador, TipoRendimentoPensao);
  if (dependentes.empty() && pensoes.empty() && processos.empty()) return;
  auto complem = beneficiario.Filho("infoIRComplem");
  for (const TnBeneficiarioIR& b : semCadastro) {
    auto dep = complem.Filho("infoDep");
    dep.Texto("cpfDep", b.cpf);
    if (!b.nascimento.EhZero()) dep.Texto("dtNascto", DataESocial(b.nascimento));
    dep.TextoOpcional("nome", b.nome);
  }
  auto ircr = complem.Filho("infoIRCR");
  ircr.Texto("tpCR", kCodigoReceitaIRRFSalarios);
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

}  // namespace bookkeeping
