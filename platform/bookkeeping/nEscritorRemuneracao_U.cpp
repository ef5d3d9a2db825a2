/*
 * Builds the S-1200 remuneration XML of one CPF for one period and registers the writer during
 * static initialization. EscreverS1200 reads the key, the employer and the configuration, then
 * gathers the CPF's demonstratives and, in a monthly event, its third-party payments. The worker's
 * groups come first, then one dmDev per entry of both lists. The two group writers take their
 * parent node as a parameter, so another event can call them under its own. Input that can't be
 * declared goes to FalharCampo with its table and column.
 */
#include "nEscritorRemuneracao_U.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "nDemonstrativoESocial_U.h"
#include "nDemonstrativoTerceiro_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nEscritorBase_U.h"
#include "nEventoPeriodico_U.h"
#include "nTrabalhadorSemCadastro_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace bookkeeping {

using namespace fw;

// infoMV: the indicator of the period rows and the person's contracts
// outside this system in force at the competence, with their INSS base.
void EscreverMultiplosVinculos(TnDocumentoXMLEvento::TnNo trabalhador, const TnPedidoEvento& p,
                               const TnChavePeriodica& chave, const std::vector<TnDemonstrativo>& demonstrativos) {
  // The last non-zero indicator wins: demonstratives with 0, 2 and 0 give 2. With nothing but
  // zeros the function returns before it touches the database or the XML.
  int indMV = 0;
  for (const TnDemonstrativo& d : demonstrativos)
    if (d.indMV != 0) indMV = d.indMV;
  if (indMV == 0) return;
  if (indMV < 1 || indMV > 3) FalharCampo(p, "FUNCPERCALCULO", "INDMV", std::to_string(indMV) + " inválido");
  // A contract counts when it overlaps the month: for 03/2025, one starting on 31/03 or ending on
  // 01/03 is in, and a null DATAFINAL means still open. The inner join drops a contract with no
  // base covering the competence. The CPF is searched bare and masked, so a row stored in either
  // form is found.
  auto ds = p.conexao->Abrir(
      "SELECT M.CODIGOOUTEMP, M.CATEGESOCIAL, B.INSSBASEMENSAL FROM MULTIPLOVINCFORATAVIREL M "
      "JOIN MULTVINCFORATAVIRELBASE B ON B.TIPOMULTVINCULO = M.TIPOMULTVINCULO AND B.INSCRFEDERAL = M.INSCRFEDERAL "
      "AND B.CODIGOOUTEMP = M.CODIGOOUTEMP AND B.DATAINICIAL = M.DATAINICIAL "
      "WHERE M.TIPOMULTVINCULO = 1 AND M.INSCRFEDERAL IN (:CPF, :CPFMASCARA) AND M.DATAINICIAL <= :FIM "
      "AND (M.DATAFINAL IS NULL OR M.DATAFINAL >= :INICIO) AND B.COMPETINICIAL <= :INICIO AND B.COMPETFINAL >= :INICIO "
      "ORDER BY M.CODIGOOUTEMP",
      TnParametros{{"CPF", chave.cpf}, {"CPFMASCARA", CPFComMascara(chave.cpf)}, {"INICIO", chave.compet},
                   {"FIM", chave.compet.FimDoMes()}});
  // The indicator announces outside contracts, so finding none is an error, not a reason to leave
  // infoMV out.
  if (ds->IsEmpty())
    FalharCampo(p, "MULTIPLOVINCFORATAVIREL", "INSCRFEDERAL",
                "sem contrato fora do sistema em vigor em " + chave.compet.ParaTextoMesAno() +
                    " para o indicativo de múltiplos vínculos do CPF " + chave.cpf);
  auto mv = trabalhador.Filho("infoMV");
  mv.Texto("indMV", std::to_string(indMV));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int outra = InteiroOuZero(*ds, "CODIGOOUTEMP");
    const auto inscricao = InscricaoOutraEmpresa(p, outra);
    if (!inscricao || (inscricao->first != 1 && inscricao->first != 2))
      FalharCampo(p, "MULTIPLOVINCFORATAVIREL", "CODIGOOUTEMP",
                  "outra empresa " + std::to_string(outra) + " sem inscrição CNPJ ou CPF");
    mv.Filho("remunOutrEmpr")
        .Texto("tpInsc", std::to_string(inscricao->first))
        .Texto("nrInsc", inscricao->second)
        .Texto("codCateg", std::to_string(InteiroOuZero(*ds, "CATEGESOCIAL")))
        .Texto("vlrRemunOE", ValorESocial(ds->FieldByName("INSSBASEMENSAL").ComoDecimal()));
  }
}

// procJudTrab: the processes of the worker's contracts in force in the
// competence whose scope the layout takes (1 IRRF, 2 the worker's
// contributions).
void EscreverProcessosTrabalhador(TnDocumentoXMLEvento::TnNo trabalhador, const TnPedidoEvento& p,
                                  const TnChavePeriodica& chave, const std::vector<TnDemonstrativo>& demonstrativos) {
  // Distinct contracts in order of appearance, so two demonstratives of one contract query it
  // once. Contract 0 is skipped.
  std::vector<int> contratos;
  for (const TnDemonstrativo& d : demonstrativos)
    if (d.codigoFuncContr != 0 && std::find(contratos.begin(), contratos.end(), d.codigoFuncContr) == contratos.end())
      contratos.push_back(d.codigoFuncContr);
  // Pairs of scope and process already written, kept across contracts: process 3 under scope 1 in
  // two contracts gives one group, but under scopes 1 and 2 it gives two.
  std::vector<std::pair<int, int>> vistos;
  for (int contrato : contratos) {
    auto ds = p.conexao->Abrir(
        "SELECT ABRANGENCIADECISAO, CODIGOPROCESSOJUDADM FROM FUNCPROCESSO WHERE CODIGOEMPRESA = :E AND "
        "CODIGOFUNCCONTR = :F AND ABRANGENCIADECISAO IN (1, 2) AND DATAINICIAL <= :FIM AND DATAFINAL >= :INICIO "
        "ORDER BY ABRANGENCIADECISAO, CODIGOPROCESSOJUDADM",
        TnParametros{{"E", p.codigoEmpresa}, {"F", contrato}, {"INICIO", chave.compet}, {"FIM", chave.compet.FimDoMes()}});
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const std::pair<int, int> processo{InteiroOuZero(*ds, "ABRANGENCIADECISAO"), InteiroOuZero(*ds, "CODIGOPROCESSOJUDADM")};
      if (std::find(vistos.begin(), vistos.end(), processo) != vistos.end()) continue;
      vistos.push_back(processo);
      const TnReferenciaProcesso ref = LerReferenciaProcesso(p, processo.second, true);
      trabalhador.Filho("procJudTrab")
          .Texto("tpTrib", std::to_string(processo.first))
          .Texto("nrProcJud", ref.nrProc)
          .Texto("codSusp", ref.codSusp);
    }
  }
}

// Without an employer the result is an empty event, while a period with no demonstratives of
// either kind throws EnNadaADeclarar, so a caller can tell the two cases apart.
TnEventoGerado EscreverS1200(const TnPedidoEvento& p) {
  const TnChavePeriodica chave = LerChavePeriodica(p, "ESOCIALDADOSS1200", true, true);
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  const std::vector<TnDemonstrativo> demonstrativos = LerDemonstrativos(p, chave.cpf, chave.compet, chave.indApuracao);
  // A third party's payments are monthly remuneration of a worker without
  // employment bond, declared under the same CPF.
  const std::vector<TnDemonstrativo> terceiros =
      chave.anual() ? std::vector<TnDemonstrativo>() : LerDemonstrativosTerceiro(p, chave.cpf, chave.compet);
  const std::string perApur = PeriodoApuracao(chave.compet, chave.anual());
  if (demonstrativos.empty() && terceiros.empty())
    throw EnNadaADeclarar("Empresa " + std::to_string(p.codigoEmpresa) + ", evento S-1200: o CPF " + chave.cpf +
                       " não tem demonstrativos de pagamento no período " + perApur + ".");
  // Both lists count together because both become dmDev of the same event: 600 and 400 make 1000
  // and are refused.
  if (demonstrativos.size() + terceiros.size() > 999)
    FalharCampo(p, "FUNCPERCALCULO", "GERARESOCIAL", "mais de 999 demonstrativos no período");

  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtRemun", p.versaoLeiaute));
  auto evento = IniciarEventoPeriodico(doc, "evtRemun", p, *empregador, cfg, chave, true, true, gerado);
  auto trabalhador = evento.Filho("ideTrabalhador");
  trabalhador.Texto("cpfTrab", chave.cpf);
  // The calls follow the layout's order of children: cpfTrab, infoMV, infoComplem, procJudTrab. A
  // filled codCBO marks a demonstrative without registration; a single one with it empty is enough
  // to leave infoComplem out.
  EscreverMultiplosVinculos(trabalhador, p, chave, demonstrativos);
  // A worker every demonstrative of whom goes without a registration.
  if (demonstrativos.empty())
    EscreverInfoComplemTerceiro(trabalhador, p, chave.cpf);
  else if (std::all_of(demonstrativos.begin(), demonstrativos.end(),
                       [](const TnDemonstrativo& d) { return !d.codCBO.empty(); }))
    EscreverInfoComplem(trabalhador, p, chave.cpf);
  EscreverProcessosTrabalhador(trabalhador, p, chave, demonstrativos);
  for (const TnDemonstrativo& d : demonstrativos) EscreverDmDev(evento, p, d, cfg.classifTrib, perApur);
  for (const TnDemonstrativo& d : terceiros) EscreverDmDev(evento, p, d, cfg.classifTrib, perApur);
  // Serialized last, as the text has to hold every dmDev added above.
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
const TnRegistroEscritor kS1200("S-1200", EscreverS1200);
}  // namespace

}  // namespace bookkeeping
