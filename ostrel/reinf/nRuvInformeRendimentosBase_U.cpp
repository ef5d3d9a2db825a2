/*
 * Runs a statement from load to release and turns source rows into target rows. Parametros must be
 * called before Gerar, because the derived loading and both row copies read the stored
 * FParametros. A derived class opens its datasets in CarregarDados and, in ProcessarDados, passes
 * each with its target to ProcessarCabecalho or ProcessarValores, which walk the source and append
 * one target row per source row. Month names and retention descriptions are not read from the
 * source but derived here from its numbers.
 */
#include "nRuvInformeRendimentosBase_U.h"

#include <array>
#include <cstdio>
#include <utility>

#include "nRuvInformeRendimentosMapDataSet_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nValor_U.h"

namespace ostrel {

using namespace fw;

namespace {

// Indexed from zero, so DescricaoMes reads entry mes - 1: month 3 is entry 2, "Março".
constexpr std::array<const char*, 12> kMesesInforme = {"Janeiro", "Fevereiro", "Março",    "Abril",
                                                        "Maio",    "Junho",     "Julho",    "Agosto",
                                                        "Setembro", "Outubro",  "Novembro", "Dezembro"};

// Write codes without leading zeros, since C++ reads such a literal as octal: 0422 would be 274.
// The search is linear and takes the first match, so order is free but a repeated code would hide
// its later text.
constexpr std::pair<int, const char*> kRetencoesInforme[] = {
    {422, "IRRF – Royalties e Assistência Técnica – Residentes no Exterior"},
    {473, "IRRF – Rendimentos do Trabalho e de Qualquer Natureza – Residentes no Exterior"},
    {561, "Rendimentos do Trabalho Assalariado"},
    {588, "Rendimentos do Trabalho Sem Vínculo Empregatício"},
    {916, "Prêmios Obtidos em Concursos e Sorteios"},
    {924, "FICART e Demais Rendimentos do Capital (Dau-Trade)"},
    {1708, "Remuneração de Serviços Profissionais Prestados por Pessoa Jurídica"},
    {1841, "IRRF - LUCROS OU DIVIDENDOS (Ato Declaratório Executivo Codar n° 30/2025)"},
    {1889, "IRRF – Rendimentos Recebidos Acumuladamente (Art. 12-A da Lei nº 7.713/88)"},
    {3208, "Aluguéis e Royalties"},
    {3223, "Resgate de Previdência Privada e FAPI – Beneficiário Pessoa Física"},
    {3280, "Remuneração de Serviços Pessoais Prestados por Associados de Cooperativas de Trabalho"},
    {3426, "Cofins (IN SRF 594/2005)"},
    {3562, "Participação nos Lucros ou Resultados (PLR)"},
    {3770, "Contribuição PIS/PASEP (IN SRF 594/2005)"},
    {4085, "Retenção CSLL,Cofins,PIS/Pasep s/pag.efet.órgãos, autarquias, fund. Estados, DF"},
    {5557, "Ganhos Líquidos em Operações de Bolsas e Assemelhados"},
    {5565, "Plano de Previdência Complementar – Tributação Exclusiva"},
    {5706, "Juros Sobre o Capital Próprio"},
    {5936, "Rendimentos Decorrentes da Decisão na Justiça do Trabalho"},
    {5944, "Pagamento de Pessoa Jurídica a Pessoa Jurídica por Serviços de Factoring"},
    {5952, "Retenção de Contribuições Sobre Pagamentos de PJ a PJ de Direito Privado – CSLL, COFINS e PIS/PASEP"},
    {5960, "COFINS – Retenção Sobre Pagamentos de Pessoa Jurídica a Pessoa Jurídica de Direito Privado"},
    {5979, "PIS/PASEP – Retenção Sobre Pagamentos de Pessoa Jurídica a Pessoa Jurídica de Direito Privado"},
    {5987, "CSLL – Retenção Sobre Pagamentos de Pessoa Jurídica a Pessoa Jurídica de Direito Privado"},
    {6147, "Produtos – Retenção em Pagamentos por Órgão Público"},
    {6891, "Cobertura por Sobrevivência em Seguro de Vida (VGBL)"},
    {8045,
     "IRRF - Outros Rendimentos - Comissões e Corretagens Pagas a Pessoa Jurídica / Serv. Propaganda Prest. por "
     "Pessoa Jurídica"},
    {8053, "Aplicações Financeiras de Renda Fixa, Exceto Fundos de Investimentos-PF"},
    {8468, "Operações de Day Trade"},
    {8673, "Prêmios em Sorteios dos Jogos de Bingo"},
    {9385, "Multas e Vantagens"},
};

// The field's value into the target's field, when both sides have it.
void CopiarCampoInforme(const TnField* origem, TnField* destino) {
  if (origem && destino) destino->DefinirValor(origem->Valor());
}

// A missing or null field counts as 0, which the descriptions accept: month 0 gives an empty name
// and code 0 gives "0 - Natureza do Rendimento".
int InteiroInforme(const TnField* campo) { return campo && !campo->EhNulo() ? campo->ComoInteger() : 0; }

}  // namespace

// The range is tested before the array is indexed, so 0 and 13 never reach it.
std::string DescricaoMes(int mes) { return mes >= 1 && mes <= 12 ? kMesesInforme[mes - 1] : ""; }

std::string DescricaoRetencao(int codigo) {
  for (const auto& [c, texto] : kRetencoesInforme)
    if (c == codigo) return texto;
  // 64 bytes are enough: a 32-bit number takes at most 11 characters, the fixed text 25 and the
  // terminator 1, so 37 in all.
  char texto[64];
  std::snprintf(texto, sizeof texto, "%d - Natureza do Rendimento", codigo);
  return texto;
}

IGerarRelatorioInformeRendimentos& TnRuvInformeRendimentosBase::Parametros(const TnRecParametros& parametros) {
  FParametros = parametros;
  return *this;
}

// LiberarDados runs once on each path and must cope with a load that stopped halfway, with some
// datasets still unopened.
void TnRuvInformeRendimentosBase::Gerar() {
  try {
    CarregarDados();
    ProcessarDados();
  } catch (...) {
    LiberarDados();
    // Rethrows the original exception after the release, so the caller still learns of the
    // failure.
    throw;
  }
  // Kept outside the try: if this release throws, the handler does not call LiberarDados a second
  // time.
  LiberarDados();
}

void TnRuvInformeRendimentosBase::ProcessarDataSet(TnClientDataSet* origem, TnClientDataSet* destino,
                                                   const TnCopiaInforme& copia) {
  if (!origem || !destino) return;
  // First rewinds the source, so rows are copied from the start wherever its cursor stood. The
  // copy must leave that cursor in place, because Next advances from it.
  for (origem->First(); !origem->Eof(); origem->Next()) copia(*origem, *destino);
}

void TnRuvInformeRendimentosBase::CopiarCabecalho(TnClientDataSet& origem, TnClientDataSet& destino) const {
  TMapCabecalho& de = PegarMapa<TMapCabecalho>(origem);
  TMapCabecalho& para = PegarMapa<TMapCabecalho>(destino);
  // Adds after the rows already in the target, which is not emptied here; a second run on the same
  // target adds its rows to the first's. The fields tested below may be absent from a target, and
  // are then skipped.
  destino.Append();
  if (para.CODIGOEMPRESA) para.CODIGOEMPRESA->DefinirValor(TnValor(InteiroInforme(de.CODIGOEMPRESA)));
  if (para.ANO_BASE) para.ANO_BASE->DefinirValor(TnValor(InteiroInforme(de.ANO_BASE)));
  CopiarCampoInforme(de.FONTE_NOME, para.FONTE_NOME);
  CopiarCampoInforme(de.FONTE_CNPJ, para.FONTE_CNPJ);
  CopiarCampoInforme(de.BENEF_NOME, para.BENEF_NOME);
  CopiarCampoInforme(de.BENEF_CNPJ, para.BENEF_CNPJ);
  CopiarCampoInforme(de.RESP_NOME, para.RESP_NOME);
  if (para.TEXTO_COMPLEMENTAR) para.TEXTO_COMPLEMENTAR->DefinirValor(TnValor(FParametros.TextoComplementar));
  // A zero issue date is written as null rather than as a date. This value and the complementary
  // text come from the run's parameters, so they repeat on every header row.
  if (para.DATA_EMISSAO)
    para.DATA_EMISSAO->DefinirValor(FParametros.DataEmissao.Data().EhZero() ? TnValor()
                                                                            : TnValor(FParametros.DataEmissao.Data()));
  destino.Post();
}

void TnRuvInformeRendimentosBase::CopiarValores(TnClientDataSet& origem, TnClientDataSet& destino) const {
  TMapValores& de = PegarMapa<TMapValores>(origem);
  TMapValores& para = PegarMapa<TMapValores>(destino);
  // Both numbers are read once because each feeds two target columns: month 3 gives MES 3 and
  // DESCRICAO_MES "Março", and code 561 gives the code and "Rendimentos do Trabalho Assalariado".
  const int mes = InteiroInforme(de.MES);
  const int retencao = InteiroInforme(de.CODIGO_RETENCAO);
  destino.Append();
  if (para.CODIGOEMPRESA) para.CODIGOEMPRESA->DefinirValor(TnValor(InteiroInforme(de.CODIGOEMPRESA)));
  if (para.ANO_BASE) para.ANO_BASE->DefinirValor(TnValor(InteiroInforme(de.ANO_BASE)));
  CopiarCampoInforme(de.FONTE_CNPJ, para.FONTE_CNPJ);
  CopiarCampoInforme(de.BENEF_CNPJ, para.BENEF_CNPJ);
  if (para.MES) para.MES->DefinirValor(TnValor(mes));
  if (para.DESCRICAO_MES) para.DESCRICAO_MES->DefinirValor(TnValor(DescricaoMes(mes)));
  if (para.CODIGO_RETENCAO) para.CODIGO_RETENCAO->DefinirValor(TnValor(retencao));
  if (para.DESCRICAO_RETENCAO) para.DESCRICAO_RETENCAO->DefinirValor(TnValor(DescricaoRetencao(retencao)));
  // Amounts are passed on as the source holds them, not through InteiroInforme, which would lose
  // the cents.
  CopiarCampoInforme(de.VALOR_RENDIMENTO, para.VALOR_RENDIMENTO);
  CopiarCampoInforme(de.VALOR_RETIDO, para.VALOR_RETIDO);
  destino.Post();
}

void TnRuvInformeRendimentosBase::ProcessarCabecalho(TnClientDataSet* origem, TnClientDataSet* destino) const {
  // The lambda binds the copy to this generator for its FParametros; it is used only during this
  // call, so capturing this does not outlive the object.
  ProcessarDataSet(origem, destino, [this](TnClientDataSet& o, TnClientDataSet& d) { CopiarCabecalho(o, d); });
}

void TnRuvInformeRendimentosBase::ProcessarValores(TnClientDataSet* origem, TnClientDataSet* destino) const {
  ProcessarDataSet(origem, destino, [this](TnClientDataSet& o, TnClientDataSet& d) { CopiarValores(o, d); });
}

}  // namespace ostrel
