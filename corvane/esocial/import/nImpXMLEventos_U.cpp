#include "nImpXMLEventos_U.h"

#include <array>
#include <stdexcept>

#include "nImpXMLEstagio_U.h"
#include "nImpXMLRelacoes_U.h"
#include "nImpXMLTabelasEvento_U.h"
#include "platform/bookkeeping/nESocialXmlRetorno_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTextoColuna_U.h"
#include "platform/framework/values/nValorPequeno_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr std::array kCaminhosCPF{"trabalhador.cpfTrab", "ideVinculo.cpfTrab", "ideTrabSemVinculo.cpfTrab",
                                  "ideTrabalhador.cpfTrab", "ideBenef.cpfBenef"};
constexpr std::array kCaminhosDataAdm{"vinculo.infoRegimeTrab.infoCeletista.dtAdm",
                                      "vinculo.infoRegimeTrab.infoEstatutario.dtExercicio", "infoTSVInicio.dtInicio"};

template <std::size_t N>
std::string PrimeiroImpXMLEventos(const TnEventoImportado& e, const std::array<const char*, N>& caminhos) {
  for (const char* c : caminhos)
    if (std::string v = e.Valor(c); !v.empty()) return v;
  return {};
}

bool EhAdmissao(std::string_view codigo) { return codigo == "S-2200" || codigo == "S-2300"; }

bool DentroDoPeriodo(TnData data, const TnFiltrosImportacao& f) {
  return (f.dataIni.EhZero() || !(data < f.dataIni)) && (f.dataFim.EhZero() || !(f.dataFim < data));
}

// An admission of the worker within the filter's dates was imported.
bool TemAdmissaoNoPeriodo(TnDMConexao& conexao, int empresa, const std::string& cpf, const TnFiltrosImportacao& f) {
  auto ds = conexao.Abrir("SELECT DATAADM FROM IMPXML WHERE CODIGOEMPRESA = :E AND CPF = :CPF",
                          TnParametros{{"E", Pequeno(empresa)}, {"CPF", TnValor(cpf)}});
  for (ds->First(); !ds->Eof(); ds->Next())
    if (DentroDoPeriodo(ds->FieldByName("DATAADM").ComoData(), f)) return true;
  return false;
}

bool PassaFiltros(TnDMConexao& conexao, const TnEventoImportado& e, const TnFiltrosImportacao& f) {
  const std::string cpf = PrimeiroImpXMLEventos(e, kCaminhosCPF);
  if (!f.cpf.empty() && !cpf.empty() && cpf != f.cpf) return false;
  if (f.dataIni.EhZero() && f.dataFim.EhZero()) return true;
  if (EhAdmissao(e.codigo)) {
    const auto data = TnData::LerISO(PrimeiroImpXMLEventos(e, kCaminhosDataAdm));
    return data && DentroDoPeriodo(*data, f);
  }
  return cpf.empty() || TemAdmissaoNoPeriodo(conexao, e.codigoEmpresa, cpf, f);
}

// One IMPXML row per admission; an admission already there is kept.
void GravarAdmissao(TnDMConexao& conexao, const TnEventoImportado& e) {
  const std::string cpf = PrimeiroImpXMLEventos(e, kCaminhosCPF);
  const auto data = TnData::LerISO(PrimeiroImpXMLEventos(e, kCaminhosDataAdm));
  if (cpf.empty() || !data) throw std::invalid_argument("A admissão não informa o CPF ou a data de admissão.");
  const TnParametros chave{{"CODIGOEMPRESA", Pequeno(e.codigoEmpresa)}, {"CPF", TnValor(cpf)}, {"DATAADM", TnValor(*data)}};
  if (!conexao.Abrir("SELECT CPF FROM IMPXML WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CPF = :CPF AND DATAADM = :DATAADM",
                     chave)
           ->IsEmpty())
    return;
  TnParametros p = chave;
  p.Adicionar("COLABORADOR", TnValor(CortarCaracteresUTF8(e.Valor("trabalhador.nmTrab"), 100)));
  conexao.Executar(
      "INSERT INTO IMPXML (CODIGOEMPRESA, CPF, COLABORADOR, DATAADM, ADMISSAO, S2206E2306, S2205FUNC, S2205DEP) "
      "VALUES (:CODIGOEMPRESA, :CPF, :COLABORADOR, :DATAADM, 1, -1, -1, -1)",
      p);
}

// The admission row of an excluded admission event, unless it was written.
void ExcluirAdmissao(TnDMConexao& conexao, int empresa, const std::string& numero, const std::string& id) {
  const TnValor cpf = ValorGravado(conexao, empresa, numero, id, "CPFTRAB");
  TnValor data = ValorGravado(conexao, empresa, numero, id, numero == "2200" ? "DTADM" : "DTINICIO");
  if (cpf.EhNulo() || data.EhNulo()) return;
  conexao.Executar("DELETE FROM IMPXML WHERE CODIGOEMPRESA = :E AND CPF = :CPF AND DATAADM = :D AND "
                   "(ADMISSAO IS NULL OR ADMISSAO <> 4)",
                   TnParametros{{"E", Pequeno(empresa)}, {"CPF", cpf}, {"D", data}});
}

// A rectifying event replaces what the event it rectifies staged.
void DesfazerRetificado(TnDMConexao& conexao, const TnEventoImportado& e) {
  if (e.Valor("ideEvento.indRetif") != "2") return;
  const std::string id = IdEventoDoRecibo(conexao, e.codigoEmpresa, e.Numero(), e.Valor("ideEvento.nrRecibo"));
  if (id.empty()) return;
  if (EhAdmissao(e.codigo)) ExcluirAdmissao(conexao, e.codigoEmpresa, e.Numero(), id);
  ExcluirEventoImportado(conexao, e.codigoEmpresa, e.Numero(), id, e.id);
}

// An exclusion removes what the event of its receipt staged.
void Excluir(TnDMConexao& conexao, const TnEventoImportado& e) {
  std::string numero;
  for (char c : e.Valor("infoExclusao.tpEvento"))
    if (c >= '0' && c <= '9') numero += c;
  const std::string id = IdEventoDoRecibo(conexao, e.codigoEmpresa, numero, e.Valor("infoExclusao.nrRecEvt"));
  if (id.empty()) return;
  if (numero == "2200" || numero == "2300") ExcluirAdmissao(conexao, e.codigoEmpresa, numero, id);
  ExcluirEventoImportado(conexao, e.codigoEmpresa, numero, id, e.id);
}

}  // namespace

bool EventoImportavel(std::string_view codigo) {
  if (codigo == "S-3000") return true;
  std::string numero;
  for (char c : codigo)
    if (c >= '0' && c <= '9') numero += c;
  // Rubrics stage nothing: they give their relation rows.
  return numero == "1010" || !TabelasXMLDoEvento(numero).empty();
}

bool GravarEventoImportado(TnDMConexao& conexao, const TnDadosEventoImportado& dados,
                           const TnFiltrosImportacao& filtros) {
  TneSocialXmlRetorno doc;
  doc.LoadXML(dados.xml);
  const std::vector<TnNoXmlRetorno> filhos = doc.PegarNode("eSocial").Filhos();
  if (filhos.empty()) throw std::invalid_argument("O documento não traz evento.");
  TnEventoImportado e{dados.codigoEmpresa, dados.codigo, filhos.front().Atributo("Id"), filhos.front(),
                      dados.nrRecibo, dados.seqImportacao, dados.processamento};
  if (dados.codigo == "S-3000") {
    Excluir(conexao, e);
    return true;
  }
  if (!PassaFiltros(conexao, e, filtros) || EventoJaImportado(conexao, e)) return false;
  DesfazerRetificado(conexao, e);
  if (!TabelasXMLProprias(e.Numero()).empty()) GravarTabelasXML(conexao, e);
  GravarEstagio(conexao, e);
  if (EhAdmissao(e.codigo)) GravarAdmissao(conexao, e);
  if (EhAdmissao(e.codigo) || e.codigo == "S-2206" || e.codigo == "S-2306" || e.codigo == "S-2230")
    RegistrarRelacoes(conexao, e.codigoEmpresa, RelacoesDoEvento(conexao, e.codigoEmpresa, e.Numero(), e.id),
                      e.seqImportacao, e.processamento);
  else
    RegistrarRelacoes(conexao, e.codigoEmpresa, RelacoesDoXML(e), e.seqImportacao, e.processamento);
  return true;
}

}  // namespace corvane
