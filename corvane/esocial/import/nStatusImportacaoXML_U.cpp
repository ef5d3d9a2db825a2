#include "nStatusImportacaoXML_U.h"

#include <memory>
#include <optional>

#include "nRuvImpXMLSentinela_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr const char* kAdmissoesDaEmpresa =
    "SELECT CODIGOEMPRESA, CPF, COLABORADOR, DATAADM, ADMISSAO, S2206E2306, S2205FUNC, S2205DEP FROM IMPXML "
    "WHERE CODIGOEMPRESA = :E ORDER BY CPF, DATAADM";

const std::int16_t kGravado = ValorStatusImpXML(TnStatusImportacaoXML::siGravado);

// One admission as read before the phases.
struct TnAdmissaoImpXML {
  std::string cpf;  // as stored
  TnValor dataAdm;
  std::optional<std::int16_t> admissao, contratual, cadastralFunc, cadastralDep;
};

std::optional<std::int16_t> Status(const TnField& campo) {
  if (campo.IsNull()) return std::nullopt;
  return static_cast<std::int16_t>(campo.ComoInteger());
}

std::vector<TnAdmissaoImpXML> LerAdmissoes(TnDMConexao& conexao, int codigoEmpresa) {
  auto ds = conexao.Abrir(kAdmissoesDaEmpresa, TnParametros{{"E", TnValor(static_cast<std::int16_t>(codigoEmpresa))}});
  std::vector<TnAdmissaoImpXML> admissoes;
  for (ds->First(); !ds->Eof(); ds->Next())
    admissoes.push_back({ds->FieldByName("CPF").ComoString(), ds->FieldByName("DATAADM").Valor(),
                         Status(ds->FieldByName("ADMISSAO")), Status(ds->FieldByName("S2206E2306")),
                         Status(ds->FieldByName("S2205FUNC")), Status(ds->FieldByName("S2205DEP"))});
  return admissoes;
}

// Writes one status column of one admission when it changes.
class TnGravadorStatus {
 public:
  TnGravadorStatus(TnDMConexao& conexao, int codigoEmpresa) : conexao_(conexao), empresa_(codigoEmpresa) {}
  void Definir(const TnAdmissaoImpXML& a, std::optional<std::int16_t>& atual, const char* coluna,
               std::int16_t novo) {
    if (atual == novo) return;
    conexao_.Executar(std::string("UPDATE IMPXML SET ") + coluna +
                          " = :S WHERE CODIGOEMPRESA = :E AND CPF = :CPF AND DATAADM = :D",
                      TnParametros{{"S", TnValor(novo)},
                                   {"E", TnValor(static_cast<std::int16_t>(empresa_))},
                                   {"CPF", TnValor(a.cpf)},
                                   {"D", a.dataAdm}});
    atual = novo;
  }

 private:
  TnDMConexao& conexao_;
  const int empresa_;
};

std::int16_t SeImportado(bool importado, std::int16_t sim, std::int16_t nao) { return importado ? sim : nao; }

void RecalcularAdmissoes(std::vector<TnAdmissaoImpXML>& admissoes, TnRuvImpXMLSentinela& sentinela,
                         TnGravadorStatus& gravador) {
  for (TnAdmissaoImpXML& a : admissoes) {
    if (a.admissao == kGravado) continue;
    sentinela.SetarCPFAtual(a.cpf);
    sentinela.SetarDataAdmAtual(a.dataAdm.ComoData());
    gravador.Definir(a, a.admissao, "ADMISSAO",
                     ValorStatusImpXML(sentinela.DadosAdmissaoRelacionados() ? TnStatusImportacaoXML::siAdmissaoPronta
                                                                             : TnStatusImportacaoXML::siRelacionar));
  }
}

void RecalcularAlteracoesGravadas(TnAdmissaoImpXML& a, const TnRuvImpXMLSentinela& sentinela,
                                  TnGravadorStatus& gravador) {
  const std::int16_t pronta = ValorStatusImpXML(TnStatusImportacaoXML::siAlteracaoPronta);
  if (a.cadastralFunc != kGravado && sentinela.AltCadastralFuncImportada())
    gravador.Definir(a, a.cadastralFunc, "S2205FUNC", pronta);
  if (a.cadastralDep != kGravado && sentinela.AltCadastralDepImportada())
    gravador.Definir(a, a.cadastralDep, "S2205DEP", pronta);
  if (a.contratual != kGravado)
    gravador.Definir(a, a.contratual, "S2206E2306",
                     SeImportado(sentinela.AltContratualImportada() && sentinela.DadosAlteracaoRelacionados(), pronta,
                                 ValorStatusImpXML(TnStatusImportacaoXML::siRelacionar)));
}

void RecalcularAlteracoesAguardando(TnAdmissaoImpXML& a, const TnRuvImpXMLSentinela& sentinela,
                                    TnGravadorStatus& gravador) {
  const std::int16_t aguardando = ValorStatusImpXML(TnStatusImportacaoXML::siAguardandoAdmissao);
  gravador.Definir(a, a.contratual, "S2206E2306",
                   SeImportado(sentinela.AltContratualImportada(), aguardando, kStatusImpXMLNaoImportado));
  gravador.Definir(a, a.cadastralFunc, "S2205FUNC",
                   SeImportado(sentinela.AltCadastralFuncImportada(), aguardando, kStatusImpXMLNaoImportado));
  gravador.Definir(a, a.cadastralDep, "S2205DEP",
                   SeImportado(sentinela.AltCadastralDepImportada(), aguardando, kStatusImpXMLNaoImportado));
}

void RecalcularAlteracoes(std::vector<TnAdmissaoImpXML>& admissoes, TnRuvImpXMLSentinela& sentinela,
                          TnGravadorStatus& gravador) {
  for (TnAdmissaoImpXML& a : admissoes) {
    sentinela.SetarCPFAtual(a.cpf);
    sentinela.SetarDataAdmAtual(a.dataAdm.ComoData());
    if (a.admissao == kGravado)
      RecalcularAlteracoesGravadas(a, sentinela, gravador);
    else
      RecalcularAlteracoesAguardando(a, sentinela, gravador);
  }
}

}  // namespace

void RecalcularStatusImpXML(TnDMConexao& conexao, int codigoEmpresa) {
  std::vector<TnAdmissaoImpXML> admissoes = LerAdmissoes(conexao, codigoEmpresa);
  TnRuvImpXMLSentinela sentinela(conexao, codigoEmpresa);
  TnGravadorStatus gravador(conexao, codigoEmpresa);
  EmTransacao(conexao, [&] { RecalcularAdmissoes(admissoes, sentinela, gravador); });
  EmTransacao(conexao, [&] { RecalcularAlteracoes(admissoes, sentinela, gravador); });
}

}  // namespace corvane
